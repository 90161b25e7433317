/*
 * Turns game events into flat sets of named values in the shared `eventData`, where a payload
 * lasts only until the next method replaces it. Most methods pass a JSON object to Fill, while the
 * chain screen writes its keys one by one and level completion takes a ready payload from
 * LevelCompletePayload. A level completion can also be cached in one of two files. Initialize
 * loads those files back through TrackCachedEvent, which then deletes them.
 */
#include "services/analytics/scarvale_analytics_tracker.h"

#include "core/json.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/storage/data_folder.h"
#include "services/analytics/level_complete_payload.h"

namespace sv {
namespace {

using Tracker = ScarvaleAnalyticsTracker;

/// Numbers the rewards through all the rounds of the chain.
int ChainRewardId(int timesCompleted, int position) {
  // Each finished round moves the ids on by five, so position 3 after two rounds is 2 * 5 + 3 =
  // 13. Ids stay distinct only while positions run from 1 to 5: a position 6 in the first round
  // would share its id with position 1 of the second.
  constexpr int REWARDS_PER_CHAIN = 5;
  // Saturates, so a huge round count stops at the int limit instead of overflowing.
  return SaturatingAdd(SaturatingMultiply(timesCompleted, REWARDS_PER_CHAIN), position);
}

}  // namespace

SV_ASSET(ScarvaleAnalyticsTracker);

// The soft and hard variants use the same keys, so a payload alone does not tell which currency it
// is about.
void Tracker::TrackCurrencySoftGained(int val, Text reason) { Fill({{"value", val}, {"reason", reason}}); }
void Tracker::TrackCurrencySoftSpent(Text reason, int softSpent) { Fill({{"reason", reason}, {"value", softSpent}}); }
void Tracker::TrackCurrencySoftLack(Text reason) { Fill({{"reason", reason}}); }
void Tracker::TrackCurrencyHardGained(int val, Text reason) { Fill({{"value", val}, {"reason", reason}}); }
void Tracker::TrackCurrencyHardSpent(Text reason, int softSpent) { Fill({{"reason", reason}, {"value", softSpent}}); }
void Tracker::TrackCurrencyHardLack(Text reason) { Fill({{"reason", reason}}); }
void Tracker::TrackCurrencyEnergyGained(int val, Text reason) { Fill({{"value", val}, {"reason", reason}}); }
// This event has no values of its own, and without the clear it would keep those of the event
// before it.
void Tracker::TrackEnergyFinished() { eventData.Clear(); }
void Tracker::ScreenScreenShown(Text reason) { Fill({{"reason", reason}}); }

void Tracker::TrackMilestonePassed(Text worldID, int milestoneNumber, bool isEventLevel) {
  // The conversion stores the flag as 1 or 0. Passed as a bool it would become true or false in
  // the JSON, as "daily" does in TrackMissionAvailable.
  Fill({{"world_id", worldID}, {"milestone", milestoneNumber}, {"event", int{isEventLevel}}});
}

void Tracker::TrackMilestoneReached(Text worldID, int milestoneNumber, bool isEventLevel, bool isFirstTime) {
  Fill({{"world_id", worldID},
        {"milestone", milestoneNumber},
        {"type", isFirstTime ? "first" : "repeat"},
        {"event", int{isEventLevel}}});
}

void Tracker::TrackGameLevelUnlocked(int level, int attempts) { Fill({{"level", level}, {"attempts", attempts}}); }

void Tracker::TrackWorldLevelUnlocked(Text id) { Fill({{"id", id}}); }

void Tracker::TrackGameContinue(bool didContinue, Text reason, int attemptNumber) {
  Fill({{"result", didContinue ? "yes" : "no"}, {"reason", reason}, {"attempt_number", attemptNumber}});
}

void Tracker::TrackGameCompletedReward(MultiplyType multiply, int coinsGained, int gemsGained) {
  // Whatever is neither GEM nor AD is reported as "continue", and so would be a value added to the
  // enum later.
  const Text result = multiply == MultiplyType::GEM  ? "pay_gems"
                      : multiply == MultiplyType::AD ? "watch_ad"
                                                     : "continue";
  Fill({{"result", result}, {"gold_offered", coinsGained}, {"gem_offered", gemsGained}});
}

void Tracker::TrackMissionAvailable(bool isDaily, int number, Text missionId) {
  Fill({{"daily", isDaily}, {"number", number}, {"mission_id", missionId}});
}

void Tracker::TrackMissionComplete(bool, int number, Text missionId, int timer) {
  // The daily flag is accepted but not reported here, nor in the two mission methods below. Of the
  // mission events only TrackMissionAvailable carries it.
  Fill({{"number", number}, {"mission_id", missionId}, {"timer", timer}});
}

void Tracker::TrackMissionCollected(bool, int number, Text missionId) {
  Fill({{"number", number}, {"mission_id", missionId}});
}

void Tracker::TrackMissionRewardGained(bool, int number, Text missionId, Text type) {
  Fill({{"number", number}, {"mission_id", missionId}, {"type", type}});
}

void Tracker::TrackHexPartUnlocked(Text part, Text reason, int tierNumber, int power) {
  Fill({{"part", part}, {"reason", reason}, {"tier_number", tierNumber}, {"power", power}});
}

void Tracker::TrackHexPartUpgraded(Text part, int level, Text reason, Text type, int amountSpent, int tierNumber,
                                   int power) {
  Fill({{"part", part},
        {"level", level},
        {"reason", reason},
        {"type", type},
        {"amount_spent", amountSpent},
        {"tier_number", tierNumber},
        {"power", power}});
}

void Tracker::TrackHexPartEquipped(Text part, Text swap, int tierNumber, int power) {
  Fill({{"part", part}, {"swap", swap}, {"tier_number", tierNumber}, {"power", power}});
}

void Tracker::TrackIAPUpsellShown(Text gameItemId) { Fill({{"id", gameItemId}}); }
void Tracker::TrackIAPUpsellCancel(Text gameItemId) { Fill({{"id", gameItemId}}); }

void Tracker::TrackGalaxyWeaponView(Text result, Text gameItemID) {
  Fill({{"result", result}, {"weapon_id", gameItemID}});
}

void Tracker::TrackTimedRewardCollected(Text reward, int value) { Fill({{"reward", reward}, {"value", value}}); }

void Tracker::TrackDailyRewardAvailable(Text reward, int value, int number) {
  Fill({{"reward", reward}, {"value", value}, {"number", number}});
}

void Tracker::TrackDailyRewardGained(Text reward, int value, int number) {
  Fill({{"reward", reward}, {"value", value}, {"number", number}});
}

void Tracker::TrackTrophyRoadRewardUnlock(int number, Text type, int amount) {
  Fill({{"reward_number", number}, {"reward_type", type}, {"reward_amount", amount}});
}

void Tracker::TrackChainScreenShown(std::span<const ChainReward> rewards, int timesCompleted) {
  // The loop only adds or overwrites keys, so a chain of three shown after one of five would
  // otherwise keep the old "_4" and "_5" entries. With no rewards the payload stays empty.
  eventData.Clear();
  int position = 0;
  for (const ChainReward& reward : rewards) {
    // Counting up before use makes the first tile number 1, and the id below relies on the same
    // number. After one finished round the first tile writes "reward_id_1" as 6.
    const std::string suffix = "_" + std::to_string(++position);
    eventData["reward_id" + suffix] = ChainRewardId(timesCompleted, position);
    eventData["reward_type" + suffix] = reward.type;
    eventData["reward_amount" + suffix] = reward.amount;
  }
}

void Tracker::TrackChainRewardsPressed(bool isFree, int timesCompleted, int rewardNumber, Text rewardType,
                                       int rewardAmount) {
  // The id agrees with the one from TrackChainScreenShown only if `rewardNumber` counts from 1 as
  // the tiles do there. After one round, tile 2 is 7 in both.
  Fill({{"type", isFree ? "free" : "ad"},
        {"reward_id", ChainRewardId(timesCompleted, rewardNumber)},
        {"reward_number", rewardNumber},
        {"reward_type", rewardType},
        {"reward_amount", rewardAmount}});
}

void Tracker::TrackLevelComplete(int levelNumber, Text worldID, bool isWin, Text lossReason, bool, int currencySpent,
                                 int reviveCount) {
  // The unnamed flag has no part in the payload. It matters only to CacheLevelCompleteEventData,
  // which picks the file by it.
  eventData = LevelCompletePayload({levelNumber, worldID, isWin, lossReason, currencySpent, reviveCount});
}

void Tracker::CacheLevelCompleteEventData(int levelNumber, Text worldID, bool isWin, Text lossReason, bool isEvent,
                                          int currencySpent, int reviveCount) {
  // Built by the same method as the uncached event, so both have the same content, and `eventData`
  // stays filled afterwards.
  TrackLevelComplete(levelNumber, worldID, isWin, lossReason, isEvent, currencySpent, reviveCount);
  // Returning here leaves a file from an earlier call untouched.
  if (eventData.empty()) return Log::Warning("Attempted to cache level event data but failed to fill event Data");
  Log::Info("Saving analytics data.");
  // Each kind of level has its own file, so a cached event level does not displace a cached normal
  // one.
  const Text file = isEvent ? CachedAnalyticsEventLevelCompleteFullPath : CachedAnalyticsLevelCompleteFullPath;
  const Json payload = eventData.ToJson();
  // The number logged is the count of members in the payload, not its length in bytes.
  if (DataFolder::Write(file, Dump(payload))) Log::Info("Cached analytics data, {}", payload.size());
}

void Tracker::DeleteCachedData() {
  for (const Text file : {CachedAnalyticsLevelCompleteFullPath, CachedAnalyticsEventLevelCompleteFullPath}) {
    // The message appears only for a file that was there and has been removed, so it may be logged
    // twice, once or not at all.
    if (DataFolder::Exists(file) && DataFolder::Remove(file)) Log::Info("Cached analytics data deleted.");
  }
}

// Assigns a whole new object, so keys of the last payload that are absent from this one disappear.
void Tracker::Fill(const Json& payload) { eventData = EventData::FromJson(payload); }

void Tracker::TrackCachedEvent() {
  // The order decides what remains: if both files load, the event level's payload replaces this
  // one in `eventData`.
  if (RestoreCache(CachedAnalyticsLevelCompleteFullPath)) Log::Info("[Analytics]Sent cached level complete data");
  if (RestoreCache(CachedAnalyticsEventLevelCompleteFullPath))
    Log::Info("[Analytics]Sent cached event level complete data");
  // Comes after both reads, as it removes both files. One that did not parse goes too, so it is
  // not tried again at the next start.
  DeleteCachedData();
}

bool Tracker::RestoreCache(Text file) {
  if (!DataFolder::Exists(file)) return false;
  // A file that cannot be read is treated as empty text, so a failed read and a failed parse both
  // end at the check below, before `eventData` is touched.
  const std::optional<Json> payload = ParseObject(DataFolder::Read(file).value_or(""), file);
  if (!payload) return false;
  Fill(*payload);
  // Walks the parsed payload rather than `eventData`, which is being written to. A value such as
  // 4.5 is stored again as a float, while a whole number such as 4 stays as Fill left it.
  for (const auto& [key, value] : payload->items()) {
    // A payload's fractions are floats, which JSON does not tell from doubles.
    if (value.is_number_float()) eventData[key] = value.get<float>();
  }
  // A payload without a "duration" is still restored and logs 0.
  Log::Info("GameLevelCompleted {}", Member<int>(*payload, "duration").value_or(0));
  return true;
}

}  // namespace sv
