/*
 * Fetches support gifts from the backend into the save, and times the coin doubler from a saved
 * start second. `Start` loads the saved gifts once a launch, then waits for the login, downloads
 * the record, parses it into a temporary list and deletes it on the backend; the gifts join the
 * saved list only when that delete succeeds. The state of this chain is global, so it carries on
 * across scene loads while controllers come and go. The doubler has no running clock: the time
 * left is computed from the device time at each call.
 */
#include "economy/rewards/rewards_controller.h"

#include <iterator>
#include <stdexcept>

#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "economy/coin_bonus_rewards.h"
#include "engine/prelude.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/backend/time_helper.h"
#include "liveops/daily/daily_rewards_list.h"

namespace sv {

SV_COMPONENT(RewardsController);

namespace {

using SupportReward = RewardsController::SupportReward;

/// What the gifts are at in this launch. It owns the wait for the login, which must outlive the scene's controller:
/// were it to end with a scene load, the fetch would stay under way and never come.
struct SupportRewardsState : Object {
  // Set by `Start` and cleared when a fetch fails or its delete is answered. It stays set after an
  // empty or unreadable list, which is what keeps later scenes of this launch from asking again.
  bool isLoadingSupportRewards = false;
  bool hasDownloadedRewards = false;
  bool hasLoadedRewards = false;
  std::vector<SupportReward> supportRewards;
  /// Fetched, and waiting for the backend to delete them.
  std::vector<SupportReward> tempRewards;
};

SupportRewardsState& State() { return Global<SupportRewardsState>(); }

// Strict reading for the backend: a missing or mistyped member throws, with its name and content
// in the message.
template <class T>
T Require(const Json& node, std::string_view name) {
  const Json* member = FindMember(node, name);
  if (!member) throw std::runtime_error(fmt::format("The gift has no \"{}\".", name));
  const std::optional<T> value = ValueAs<T>(*member);
  // A text must be a JSON string, even where the conversion would yield a value for something
  // else.
  if (!value || (std::is_same_v<T, std::string> && !member->is_string())) {
    throw std::runtime_error(fmt::format("The gift's \"{}\" is {}.", name, Dump(*member)));
  }
  return *value;
}

}  // namespace

SupportReward SupportReward::FromSaved(const Json& node) {
  return {.gems = Member<int>(node, "gems").value_or(0),
          .coins = Member<int>(node, "coins").value_or(0),
          .message = Member<std::string>(node, "message").value_or("")};
}

// Stricter than `FromSaved` because the record is deleted after reading: a gift read with 0 in
// place of a missing amount would be lost for good.
SupportReward SupportReward::FromBackend(const Json& node) {
  if (!node.is_object()) throw std::runtime_error("The gift is no object: " + Dump(node));
  return {.gems = Require<int>(node, "gems"),
          .coins = Require<int>(node, "coins"),
          .message = Require<std::string>(node, "message")};
}

Json SupportReward::ToJSONNode() const { return {{"gems", gems}, {"coins", coins}, {"message", message}}; }

void RewardsController::Describe(Fields& fields) {
  fields("timedCoinDoublerDuration", _timedCoinDoublerDuration);
  fields("dailyRewards", _dailyRewards);
  fields("coinBonusRewards", _coinBonusRewards);
}

void RewardsController::Start() {
  SupportRewardsState& state = State();
  // `LoadRewards` appends to the global list, so a second call in the same launch would double
  // every gift.
  if (!state.hasLoadedRewards) {
    LoadRewards();
    state.hasLoadedRewards = true;
  }
  if (state.isLoadingSupportRewards || state.hasDownloadedRewards) return;
  // The first game's save is wiped at every launch, so a gift kept there would be lost to the next one.
  if (StateController::GetTutorialState() == StateController::TutorialState::FirstGame) return;
  // Must be set before the call: with a backend logged in, the download starts at once and may
  // clear the flag itself. Setting it afterwards would leave it stuck.
  state.isLoadingSupportRewards = true;
  WaitForLoginThenDownload();
}

std::vector<SupportReward>& RewardsController::supportRewards() { return State().supportRewards; }

bool RewardsController::isLoadingSupportRewards() { return State().isLoadingSupportRewards; }

void RewardsController::LoadRewards() {
  const std::string text = SaveController::GetString(SUPPORT_REWARDS_KEY);
  if (text.empty()) return;
  // A text that does not parse as an array leaves the list as it is.
  const std::optional<Json> saved = ParseArray(text, SUPPORT_REWARDS_KEY);
  if (!saved) return;
  for (const Json& node : *saved) State().supportRewards.push_back(SupportReward::FromSaved(node));
}

void RewardsController::SaveRewards() {
  const std::vector<SupportReward>& rewards = State().supportRewards;
  if (rewards.empty()) return SaveController::DeleteKey(SUPPORT_REWARDS_KEY);
  Json list = Json::array();
  for (const SupportReward& reward : rewards) list.push_back(reward.ToJSONNode());
  SaveController::SetString(SUPPORT_REWARDS_KEY, Dump(list), SaveLocation::LocalAndCloud);
}

// Without a login yet, the download hangs on the login event. The subscriber is the global state
// and not the controller, and the handler calls static methods only, so it may run after the scene
// that subscribed is gone.
void RewardsController::WaitForLoginThenDownload() {
  BackendLoader* backend = BackendLoader::instance();
  if (backend && backend->isLoggedIn()) return DownloadRewards();
  SupportRewardsState& state = State();
  BackendLoader::EventLogin().Subscribe(&state, [&state] {
    // Unsubscribes first, so that a later login in the same launch does not download again.
    BackendLoader::EventLogin().Unsubscribe(&state);
    DownloadRewards();
  });
}

void RewardsController::DownloadRewards() {
  BackendLoader* backend = BackendLoader::instance();
  if (!backend) {
    State().isLoadingSupportRewards = false;
    return Log::Warning("[RewardsController] No backend to fetch gifts from.");
  }
  backend->GetPlayerData(std::string(BackendLoader::PLAYER_SUPPORT_REWARDS_KEY), false,
                         [](bool isOk, const PlayerDataRecord* record, const std::optional<std::string>&) {
                           OnRewardsRecord(isOk, record);
                         });
}

// Takes the backend's answer. A failed call clears the loading flag for another try; a list that
// is absent, empty or unreadable ends here; a list that reads whole goes on to `DeleteRewards`.
void RewardsController::OnRewardsRecord(bool isOk, const PlayerDataRecord* record) {
  SupportRewardsState& state = State();
  // The next scene load asks again.
  if (!isOk || !record) {
    state.isLoadingSupportRewards = false;
    return;
  }
  // From here on the fetch stays under way when it stops: this launch asks no more.
  const Json* list = record->value.get();
  if (list && !list->is_array()) {
    Log::Warning("[RewardsController.SupportReward] The gifts are no list: {}", Dump(*list));
    return Log::Warning("[RewardsController] Failed to parse rewards.");
  }
  if (!list || list->empty()) return;
  state.tempRewards.clear();
  try {
    // All or nothing, because the delete removes the whole record: if the second of three gifts
    // lacks "coins", the first is dropped again, and the delete is not reached.
    for (const Json& node : *list) {
      try {
        const SupportReward reward = SupportReward::FromBackend(node);
        Log::Info("[RewardsController.SupportReward] {} > {} > {}", reward.gems, reward.coins, reward.message);
        state.tempRewards.push_back(reward);
      } catch (const std::runtime_error& error) {
        Log::Warning("[RewardsController.SupportReward] {}", error.what());
        throw std::runtime_error("Failed to parse support reward.");
      }
    }
  } catch (const std::runtime_error& error) {
    // All of them stay on the backend.
    state.tempRewards.clear();
    return Log::Warning("[RewardsController] Failed to parse rewards.\n{}", error.what());
  }
  DeleteRewards();
}

// Relies on `tempRewards` holding the parsed gifts, which stay there until the backend answers.
void RewardsController::DeleteRewards() {
  BackendLoader* backend = BackendLoader::instance();
  if (!backend) {
    State().isLoadingSupportRewards = false;
    return;
  }
  backend->DeletePlayerData(std::string(BackendLoader::PLAYER_SUPPORT_REWARDS_KEY), [](bool isDeleted) {
    SupportRewardsState& state = State();
    if (isDeleted) {
      // The move comes before `SaveRewards`, which writes `supportRewards`: the backend no longer
      // has these gifts, so the save must. Appending keeps the oldest first.
      std::ranges::move(state.tempRewards, std::back_inserter(state.supportRewards));
      state.hasDownloadedRewards = true;
      SaveRewards();
    }
    // A gift that may still be on the backend is not kept, so that it is never paid twice; the next scene load asks
    // for the record again.
    state.tempRewards.clear();
    state.isLoadingSupportRewards = false;
  });
}

// For a duration of 600 and a start at 1000, the time 1250 gives 350, and 1600 or later gives 0.
// An absent key reads as -1 and is passed on as "none started".
int RewardsController::GetTimedCoinDoublerTimeLeft() const {
  const int start = SaveController::GetInt(TIMED_COIN_DOUBLER_START_KEY, -1);
  if (start < 0) return -1;
  // Subtracted in 64 bits, so the difference can't overflow an int.
  const int64_t passed = int64_t{TimeHelper::GetDeviceSecondsEpoch()} - start;
  if (passed > _timedCoinDoublerDuration) return 0;
  return static_cast<int>(_timedCoinDoublerDuration - passed);
}

// Overwrites an earlier start: a second call restarts the period and does not lengthen it.
void RewardsController::StartTimedCoinDoubler() {
  SaveController::SetInt(TIMED_COIN_DOUBLER_START_KEY, TimeHelper::GetDeviceSecondsEpoch(), SaveLocation::LocalOnly);
}

// From here on the time left is -1 instead of 0.
void RewardsController::EndTimedCoinDoubler() { SaveController::DeleteKey(TIMED_COIN_DOUBLER_START_KEY); }

}  // namespace sv
