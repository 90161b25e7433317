/*
 * Builds event records from JSON, writes them back, and answers questions about ranks, texts and
 * the cycle's start. There are two ways in: FromCatalogEntry reads the server's data strictly and
 * computes the start date, while the JSON constructor reads the saved form leniently and takes the
 * stored date. ToJSONNode writes the form that the constructor reads, so a new field has to be
 * added to both, and to FromCatalogEntry if the server sends it. Progress and final rank are not
 * read from the catalog; they come in through the setters, the save or CopyLocalDataFromInfo.
 */
#include "liveops/events/event_info.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/startup/build_info.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "gamedata/backend/time_controller.h"
#include "liveops/events/events_controller.h"

namespace sv {
namespace {

/// The catalog entry's required members: each one missing or mistyped stops the record.
template <class T>
T Required(const Json& node, std::string_view key) {
  // Missing and mistyped are told apart so that the exception names the actual problem along with
  // the key.
  const Json* member = FindMember(node, key);
  if (!member) throw std::runtime_error(fmt::format("Missing key in JSONNode: {}", key));
  const std::optional<T> value = ValueAs<T>(*member);
  if (!value) throw std::runtime_error(fmt::format("Mistyped value in JSONNode: {}", key));
  return *value;
}

const Json& RequiredList(const Json& node, std::string_view key) {
  const Json* member = FindMember(node, key);
  if (!member) throw std::runtime_error(fmt::format("Missing key in JSONNode: {}", key));
  if (!member->is_array()) throw std::runtime_error(fmt::format("Mistyped value in JSONNode: {}", key));
  return *member;
}

// A mistyped value is treated like a missing one: both give the default, and nothing is logged.
int IntOr(const Json& node, std::string_view key, int defaultValue) {
  return Member<int>(node, key).value_or(defaultValue);
}

std::string TextOr(const Json& node, std::string_view key) { return Member<std::string>(node, key).value_or(""); }

// A single `rank` wins over a range. {"rank": 3} covers place 3 only, {"startRank": 11} covers 11
// and everything after it, and {"startRank": 4, "endRank": 10} covers 4 to 10.
EventInfo::EventReward ReadReward(const Json& node) {
  EventInfo::EventReward reward;
  if (const std::optional<int> rank = Member<int>(node, "rank")) {
    reward.startRank = reward.endRank = *rank;
  } else if (const std::optional<int> startRank = Member<int>(node, "startRank")) {
    reward.startRank = *startRank;
    reward.endRank = IntOr(node, "endRank", EventInfo::OPEN_END_RANK);
  } else {
    // The entry is kept with both ranks at -1, so it matches no place of 0 or more.
    Log::Error("[EventInfo] Parse of Rewards failed. Missing place/startingPlace key");
  }
  reward.reward = LootboxReward::CreateSingleReward(std::nullopt, std::nullopt, std::nullopt, 0,
                                                    IntOr(node, "coins", 0), IntOr(node, "gems", 0), 0, 0, false,
                                                    std::string(LootboxReward::DEFAULT_COIN_AD_BONUS_TITLE));
  return reward;
}

std::vector<EventInfo::EventReward> ReadRewards(const Json& list) {
  std::vector<EventInfo::EventReward> rewards;
  if (!list.is_array()) return rewards;
  for (const Json& element : list) rewards.push_back(ReadReward(element));
  return rewards;
}

std::vector<int> ReadInts(const Json& list) {
  std::vector<int> values;
  if (!list.is_array()) return values;
  // A mistyped element becomes 0 instead of being dropped, so the list keeps its length.
  for (const Json& element : list) values.push_back(ValueAs<int>(element).value_or(0));
  return values;
}

/// Each language object names its language; a catalog entry must give both texts.
std::vector<EventInfo::EventLocalization> ReadLocalization(const Json& node, bool isRequired) {
  std::vector<EventInfo::EventLocalization> entries;
  // Gives an empty list, not a failure, even for a catalog entry; the lookups then fall back to
  // the default texts.
  if (!node.is_object()) return entries;
  for (const auto& [code, texts] : node.items()) {
    EventInfo::EventLocalization& entry = entries.emplace_back(EventInfo::EventLocalization{.languageCode = code});
    entry.name = isRequired ? Required<std::string>(texts, "name") : TextOr(texts, "name");
    entry.description = isRequired ? Required<std::string>(texts, "desc") : TextOr(texts, "desc");
  }
  return entries;
}

// The reverse of ReadReward. An open end is left out because a missing `endRank` reads back as
// open, and amounts of 0 are left out because they read back as 0.
Json RewardJson(const EventInfo::EventReward& entry) {
  Json node = Json::object();
  if (entry.startRank == entry.endRank) {
    node["rank"] = entry.startRank;
  } else {
    node["startRank"] = entry.startRank;
    if (entry.endRank != EventInfo::OPEN_END_RANK) node["endRank"] = entry.endRank;
  }
  if (entry.reward.coinReward > 0) node["coins"] = entry.reward.coinReward;
  if (entry.reward.gemReward > 0) node["gems"] = entry.reward.gemReward;
  return node;
}

std::string_view IntervalName(EventInfo::ResetInterval interval) {
  return interval == EventInfo::ResetInterval::Daily ? "Daily" : "Weekly";
}

}  // namespace

EventInfo::EventInfo(const Json& node) {
  id = TextOr(node, "id");
  isActive = IntOr(node, "isActive", 0) != 0;
  minBuildNumber = IntOr(node, "minBuildNumber", 0);
  eventName = TextOr(node, "eventName");
  eventDescription = TextOr(node, "eventDesc");
  levelName = TextOr(node, "levelName");
  leaderboardKey = TextOr(node, "leaderboardKey");
  seed = IntOr(node, "seed", 0);
  endEventRank = IntOr(node, "endEventRank", 0);
  // Taken as stored, not recomputed: the record goes on naming the cycle it was saved in, which is
  // what IsSameCycle relies on.
  startDate = IntOr(node, "startDate", 0);
  // A missing key leaves `localization` without a value, while a present but empty object gives an
  // empty list; ToJSONNode keeps that difference.
  if (const Json* texts = FindMember(node, "localization")) localization = ReadLocalization(*texts, false);
  rewards = ReadRewards(ListMember(node, "rewards"));
  startingCoins = IntOr(node, "startingCoins", 0);
  startingMachine = TextOr(node, "startingMachine");
  startingWeapons = ReadInts(ListMember(node, "startingWeapons"));
  startingEnergy = IntOr(node, "startingEnergy", 0);
  maxEnergy = IntOr(node, "maxEnergy", 0);
  energyGainDuration = IntOr(node, "energyGainDuration", 0);
  energyGainAmount = IntOr(node, "energyGainAmount", 0);
  _eventProgress = Member<float>(node, "eventProgress").value_or(0);
  // Numbers outside the enum are kept as they are and written back unchanged; the date computation
  // treats them as weekly.
  resetInterval = static_cast<ResetInterval>(IntOr(node, "resetInterval", 0));
  resetDayOfWeek = IntOr(node, "resetDayOfWeek", 5);
  resetTimeOfDay = IntOr(node, "resetTimeOfDay", 0);
}

// Fields are read in order and the first bad one throws, so a caller gets either a full record or
// none. The reset settings are the lenient exception and have defaults.
EventInfo EventInfo::FromCatalogEntry(const Json& customData) {
  EventInfo info;
  info.endEventRank = -1;
  info.id = Required<std::string>(customData, "id");
  // With the preference set, `isActive` is not read at all, so its absence does not throw in that
  // case.
  if (SaveController::GetInt(EventsController::FORCE_END_EVENT_KEY, 0) == 1) {
    info.isActive = false;
  } else {
    info.isActive = Required<int>(customData, "isActive") != 0;
  }
  info.minBuildNumber = Required<int>(customData, "minBuildNumber");
  info.eventName = Required<std::string>(customData, "eventName");
  info.eventDescription = Required<std::string>(customData, "eventDesc");
  info.levelName = Required<std::string>(customData, "levelName");
  info.leaderboardKey = Required<std::string>(customData, "leaderboardKey");
  info.seed = Required<int>(customData, "seed");
  if (const Json* texts = FindMember(customData, "localization")) info.localization = ReadLocalization(*texts, true);
  info.rewards = ReadRewards(RequiredList(customData, "rewards"));
  info.startingCoins = Required<int>(customData, "startingCoins");
  info.startingMachine = Required<std::string>(customData, "startingMachine");
  info.startingWeapons = ReadInts(RequiredList(customData, "startingWeapons"));
  info.startingEnergy = Required<int>(customData, "startingEnergy");
  info.maxEnergy = Required<int>(customData, "maxEnergy");
  info.energyGainDuration = Required<int>(customData, "energyGainDuration");
  info.energyGainAmount = Required<int>(customData, "energyGainAmount");
  info.resetInterval = static_cast<ResetInterval>(IntOr(customData, "resetInterval", 0));
  info.resetDayOfWeek = IntOr(customData, "resetDayOfWeek", 5);
  info.resetTimeOfDay = IntOr(customData, "resetTimeOfDay", 0);
  // A fresh record starts without progress; CopyLocalDataFromInfo can carry over that of an
  // earlier one.
  info._eventProgress = 0;
  Log::Info("[EventInfo] Loaded Info: {}", Dump(info.ToJSONNode()));
  // Has to follow the reset fields, which the computation reads. The log line above comes earlier
  // and therefore shows a `startDate` of 0.
  info.startDate = TimeHelper::GetSecondsEpoch(info.ComputeCurrentEventStartDate(TimeController::GetServerTime()));
  return info;
}

Json EventInfo::ToJSONNode() const {
  Json node = Json::object();
  node["id"] = id;
  node["isActive"] = isActive ? 1 : 0;
  node["minBuildNumber"] = minBuildNumber;
  node["eventName"] = eventName;
  node["eventDesc"] = eventDescription;
  node["levelName"] = levelName;
  node["leaderboardKey"] = leaderboardKey;
  node["seed"] = seed;
  node["endEventRank"] = endEventRank;
  node["startDate"] = startDate;
  // Written only when there is a value, so a record without translations is still without them
  // after a reload.
  if (localization) {
    Json texts = Json::object();
    for (const EventLocalization& entry : *localization)
      texts[entry.languageCode] = {{"name", entry.name}, {"desc", entry.description}};
    node["localization"] = std::move(texts);
  }
  Json rewardList = Json::array();
  for (const EventReward& entry : rewards) rewardList.push_back(RewardJson(entry));
  node["rewards"] = std::move(rewardList);
  node["startingCoins"] = startingCoins;
  node["startingMachine"] = startingMachine;
  node["startingWeapons"] = startingWeapons;
  node["startingEnergy"] = startingEnergy;
  node["maxEnergy"] = maxEnergy;
  node["energyGainDuration"] = energyGainDuration;
  node["energyGainAmount"] = energyGainAmount;
  node["eventProgress"] = ShortNumber(_eventProgress);
  node["resetInterval"] = static_cast<int>(resetInterval);
  node["resetDayOfWeek"] = resetDayOfWeek;
  node["resetTimeOfDay"] = resetTimeOfDay;
  return node;
}

void EventInfo::SetEventProgress(float progress) {
  _eventProgress = progress;
  EventLocalInfoChanged.Raise();
}

// A negative rank leaves an earlier one in place. Unlike SetEventProgress this raises no event, so
// listeners are not told of the change.
void EventInfo::SetEndEventRank(int rank) {
  Log::Info("[EventInfo] Setting End Event Rank: {}", rank);
  if (rank >= 0) endEventRank = rank;
}

// Both ends count. With ranges 1 to 1, 2 to 10 and 11 to open, place 10 gets the second reward and
// place 25 the third; where ranges overlap, the earlier entry wins. The pointer leads into
// `rewards` and is good only while that vector and this record stay unchanged.
const LootboxReward* EventInfo::GetRankReward(int place) const {
  Log::Info("Rewards: {} > {}", rewards.size(), place);
  for (const EventReward& entry : rewards) {
    if (entry.startRank <= place && place <= entry.endRank) {
      Log::Info("[EventInfo] Returning Reward: {} / {}", entry.reward.coinReward, entry.reward.gemReward);
      return &entry.reward;
    }
  }
  Log::Info("[EventInfo] No matching reward.");
  return nullptr;
}

Sprite EventInfo::LoadEventSprite() const {
  const std::string name = fmt::format("{}/{}", EventsController::EVENT_DATA_FOLDER, EVENT_IMAGE_FILE);
  // A package that is not unpacked is an ordinary case here: the caller gets an empty sprite and
  // nothing is logged.
  if (!DataFolder::Exists(name)) return {};
  const std::string path = DataFolder::PathOf(name);
  Log::Info("Path: {}", path);
  Sprite sprite = Sprite::FromPng(path);
  if (sprite) Log::Info("Texture: {}, {}", sprite.size().x, sprite.size().y);
  return sprite;
}

// The minimum itself is enough: with `minBuildNumber` 120, build 120 shows the event and 119 does
// not.
bool EventInfo::CanShowEvent() const { return BuildInfo::info().buildNumber >= minBuildNumber; }

// There is no fallback from a regional code to its language: "en-US" does not find an entry for
// "en" and gets `eventName`. A matching entry is returned even if its text is empty.
std::string EventInfo::GetLocalizedName(std::string_view languageCode) const {
  if (localization) {
    for (const EventLocalization& entry : *localization)
      if (entry.languageCode == languageCode) return entry.name;
  }
  return eventName;
}

std::string EventInfo::GetLocalizedDescription(std::string_view languageCode) const {
  if (localization) {
    for (const EventLocalization& entry : *localization)
      if (entry.languageCode == languageCode) return entry.description;
  }
  return eventDescription;
}

// Copies the progress alone; the final rank stays this record's own. Null changes nothing.
void EventInfo::CopyLocalDataFromInfo(const EventInfo* info) {
  if (info) _eventProgress = info->_eventProgress;
}

// The result depends on the server's UTC day, not on the time within it, so records made at
// different moments of one cycle get the same start and compare as the same cycle.
DateTime EventInfo::ComputeCurrentEventStartDate(DateTime serverTime) const {
  using namespace std::chrono;
  const sys_days today = floor<days>(serverTime);
  sys_days day = today;
  if (resetInterval != ResetInterval::Daily) {
    const int weekday = static_cast<int>(std::chrono::weekday(today).c_encoding());
    // Steps back to the latest reset day, today included. In C++ the remainder of a negative
    // number is negative or 0, hence the added 7: on Wednesday (3) with reset day 5, (3 - 5) % 7 =
    // -2, and -2 + 7 = 5 days back is Friday. On Friday itself the step is 0.
    day = today - days(((weekday - resetDayOfWeek) % 7 + 7) % 7);
  }
  // Adds the reset time to midnight UTC: 3600 makes the cycle start at 01:00.
  const DateTime result = DateTime(day) + seconds(resetTimeOfDay);
  Log::Info("[EventInfo] ComputeCurrentEventStartDate: {} = {} < {}", IntervalName(resetInterval),
            TimeHelper::FormatDateTime(result), TimeHelper::FormatDateTime(serverTime));
  return result;
}

}  // namespace sv
