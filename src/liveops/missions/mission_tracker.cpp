/*
 * Owns the daily missions and the mission chains, from loading through progress to saving.
 * `Initialize` loads both, draws a new day when needed and only then subscribes for good. Progress
 * comes in through `NotifyTracker`; missions answer with events, whose handlers advance claimed
 * chains, count completions and save. Two rules hold the parts together: outside loading and
 * drawing the daily list has no nulls, and entry i of `_continuousMissions` belongs to entry i of
 * `_continuousTemplates`.
 */
#include "liveops/missions/mission_tracker.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/helpers/lists.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "gamedata/backend/time_helper.h"
#include "liveops/missions/continuous_mission_template.h"
#include "liveops/missions/mission.h"
#include "liveops/missions/mission_type_extensions.h"
#include "run/level_controller.h"
#include "services/analytics/analytics_controller.h"
#include "ui/localization/localization_variable.h"

namespace sv {
namespace {

using Missions = MissionTracker::Missions;

constexpr std::string_view MISSIONS_KEY = "MISSIONS";
constexpr std::string_view MISSIONS_DAY_KEY = "MISSIONS_DAY";
constexpr std::string_view MISSIONS_NEW_KEY = "MISSIONS_NEW";
constexpr std::string_view MASTER_REWARD_CLAIMED_KEY = "MISSIONS_MASTER_REWARD_CLAIMED";
constexpr std::string_view REWARD_NUMBER_KEY = "DAILY_MISSIONS_REWARD_NUMBER";
constexpr std::string_view SENT_ANALYTICS_KEY = "MISSIONS_SENT_ANALYTICS";
constexpr std::string_view DAILY_COMPLETED_KEY = "DAILY_MISSIONS_COMPLETED";
constexpr std::string_view CONTINUOUS_MISSIONS_KEY = "CONTINUOUS_MISSIONS";
constexpr std::string_view CONTINUOUS_COMPLETED_KEY = "CONTINUOUS_MISSIONS_COMPLETED";

// Flags come through here as well: a bool is stored as 0 or 1, and `LoadDailyMissions` compares
// with 1 to read it back.
void Store(std::string_view key, int value) { SaveController::SetInt(key, value, SaveLocation::LocalAndCloud); }

void Store(std::string_view key, const Missions& missions) {
  Json list = Json::array();
  // Each entry is dereferenced, so gaps must be filled or erased before saving.
  for (const auto& mission : missions) list.push_back(mission->ToJSON());
  SaveController::SetString(key, Dump(list), SaveLocation::LocalAndCloud);
}

/// An entry that cannot be used leaves a null in its place.
Missions ReadMissions(const Json& list, bool areDaily) {
  Missions missions;
  for (const Json& entry : list) missions.push_back(Mission::FromJSON(entry, areDaily));
  return missions;
}

std::shared_ptr<Mission> FindMission(const Missions& missions, MissionType type) {
  // Nulls are skipped, since this also searches lists with gaps: freshly read saves and
  // half-filled days.
  const auto found = std::ranges::find_if(missions, [&](const auto& m) { return m && m->missionType() == type; });
  return found == missions.end() ? nullptr : *found;
}

std::shared_ptr<MissionTemplate> FindTemplate(const auto& templates, MissionType type) {
  const auto found = std::ranges::find(templates, type, &MissionTemplate::type);
  return found == templates.end() ? nullptr : *found;
}

// Templates are looked up by type and the first match wins, so a second one of the same type could
// never be found.
void CheckTypesDiffer(const auto& templates) {
  std::set<MissionType> types;
  for (const auto& kind : templates) {
    if (!types.insert(kind->type).second)
      throw std::runtime_error(fmt::format("{} is listed twice", EnumName(kind->type)));
  }
}

}  // namespace

SV_COMPONENT(MissionTracker);

MissionTracker* MissionTracker::instance() {
  Ref<MissionTracker>& cached = Global<Ref<MissionTracker>>();
  // Searched again whenever the cached tracker is gone, for example after its scene was unloaded.
  if (!cached) cached = Scenes::Find<MissionTracker>();
  return cached.get();
}

void MissionTracker::NotifyTracker(std::string_view trackingKey, int value) {
  const MissionTracker* tracker = instance();
  if (!tracker) return;
  // `allMissions` returns a copy that holds the missions, so the loop stays valid when a notified
  // mission completes and the handlers replace a chain's step.
  for (const auto& mission : tracker->allMissions()) {
    if (mission->trackingKey() == trackingKey) mission->NotifyMission(value);
  }
  tracker->Save();
}

void MissionTracker::Describe(Fields& fields) {
  fields("dailyMissionRewards", _dailyMissionRewards);
  fields("dailyMasterRewards", _dailyMasterRewards);
  fields("dailyMissionsUnlock", _dailyMissionsUnlock);
  fields("dailyTemplates", _dailyTemplates);
  fields("continuousTemplates", _continuousTemplates);
  fields("targetLocVariable", _targetLocVariable);
  fields("remainingLocVariable", _remainingLocVariable);
}

void MissionTracker::Validate() {
  if (_dailyMissionRewards.empty() || _dailyMasterRewards.empty()) throw std::runtime_error("a reward table is empty");
  CheckTypesDiffer(_dailyTemplates);
  CheckTypesDiffer(_continuousTemplates);
  // Counts the kinds that depend on no progress of the player, so that a day can be filled even
  // for a new save.
  const auto isAlwaysPossible = [](const auto& kind) {
    return !kind->unlockLevel && !MissionTypeExtensions::NeedsWeapon(kind->type);
  };
  if (std::ranges::count_if(_dailyTemplates, isAlwaysPossible) < NUM_DAILY_MISSIONS) {
    throw std::runtime_error("too few daily missions need neither a level nor a weapon to fill a day");
  }
}

void MissionTracker::Initialize() {
  Load();
  // Nothing usable was saved, or the missions have just been unlocked. The draw also stamps the
  // day, so neither branch below runs after it.
  if (areDailyMissionsUnlocked() && _dailyMissions.empty()) RandomizeDailyMissions(true);
  if (_dayMissionsGenerated == 0) {
    _dayMissionsGenerated = TimeHelper::GetSecondsEpoch();
    Save();
  } else if (!TimeHelper::IsSameDay(_dayMissionsGenerated)) {
    RandomizeDailyMissions(true);
  }
  SubscribeToAll();
  // Runs after subscribing, so that a completion found here is counted and saved. The copy keeps
  // the loop valid should a listener redraw the day.
  for (const auto& mission : Missions(_dailyMissions)) mission->CheckForCompletion();
  EventInitialized.Raise();
}

void MissionTracker::RandomizeDailyMissions(bool randomizeAll) {
  // Has to come first, while the missions about to be dropped can still be reached through the
  // list.
  UnsubscribeFromAll();
  _dailyMissions.resize(NUM_DAILY_MISSIONS);
  for (auto& slot : _dailyMissions) {
    // With `randomizeAll` false, only missions not yet achieved survive: of an open, an achieved
    // and a missing one, the open one stays and two slots are drawn.
    if (slot && (randomizeAll || slot->isAchieved())) slot = nullptr;
  }
  FillEmptyDailySlots();

  _dayMissionsGenerated = TimeHelper::GetSecondsEpoch();
  _areDailyMissionsNew = true;
  _hasClaimedMasterReward = false;
  // Cleared before `CheckDailyAnalytics` below, which would otherwise take the new missions as
  // already reported.
  _hasSentDailyAnalytics = false;
  Save();
  SubscribeToAll();
  CheckDailyAnalytics();
}

int MissionTracker::GetTimeUntilDailyMissionsReset() const {
  return TimeHelper::GetSecondsToNextDay(_dayMissionsGenerated);
}

void MissionTracker::SetDailyMissionsNew(bool areNew) {
  _areDailyMissionsNew = areNew;
  Save();
}

void MissionTracker::ClaimDailyMasterReward() {
  // The amount belongs to the current reward number, so it is read before the number goes up.
  // Nothing here tests whether the reward is due or already claimed; that is up to the caller.
  const int amount = masterRewardCoins();
  CoinsController::instance()->coins().Add(amount, "daily_master_reward");
  AnalyticsController::tracker().TrackMissionRewardGained(true, _dailyMissionRewardNumber, "main_mission",
                                                          fmt::format("gold{}", amount));
  _hasClaimedMasterReward = true;
  _dailyMissionRewardNumber = SaturatingAdd(_dailyMissionRewardNumber, 1);
  Save();
}

std::string MissionTracker::GetDailyMasterReward() const { return fmt::format("<sprite=0> {}", masterRewardCoins()); }

int MissionTracker::GetDailyCoinReward() const {
  // The number keeps growing with each master reward, while the table is finite: with {10, 20, 30}
  // and number 5, the last entry, 30, is paid.
  return _dailyMissionRewards.at(ClampedIndex(_dailyMissionRewards, _dailyMissionRewardNumber));
}

bool MissionTracker::HasUnclaimedDailyMission() const {
  return std::ranges::any_of(_dailyMissions, &Mission::isClaimable);
}

bool MissionTracker::HasCompletedDailyMissions() const {
  // `all_of` is true for an empty list, so without the first test a player with no daily missions
  // would count as having completed them.
  return !_dailyMissions.empty() && std::ranges::all_of(_dailyMissions, &Mission::isAchieved);
}

bool MissionTracker::HasUnclaimedContinuousMissions() const {
  return std::ranges::any_of(_continuousMissions, &Mission::isClaimable);
}

bool MissionTracker::HasDailyChanges() const {
  // Three things count as news: a fresh draw, a mission to claim, and a master reward that is
  // earned but not yet claimed.
  return areDailyMissionsUnlocked() && (_areDailyMissionsNew || HasUnclaimedDailyMission() ||
                                        (!_hasClaimedMasterReward && HasCompletedDailyMissions()));
}

void MissionTracker::CheckDailyAnalytics() {
  // Reports each draw once. While the missions are locked the flag stays unset, so a call after
  // unlocking can still report them.
  if (_hasSentDailyAnalytics || !areDailyMissionsUnlocked()) return;
  for (const auto& mission : _dailyMissions) {
    AnalyticsController::tracker().TrackMissionAvailable(true, _dailyMissionRewardNumber, mission->analyticsID());
  }
  _hasSentDailyAnalytics = true;
  Save();
}

std::shared_ptr<MissionTemplate> MissionTracker::GetTemplate(MissionType type, bool isDailyMission) const {
  // A type may be in both lists with different settings, so the flag decides which one is
  // searched.
  return isDailyMission ? FindTemplate(_dailyTemplates, type) : FindTemplate(_continuousTemplates, type);
}

bool MissionTracker::IsValidMission(MissionType type, bool isDailyMission) const {
  return GetTemplate(type, isDailyMission) != nullptr;
}

bool MissionTracker::areDailyMissionsUnlocked() const {
  return LevelController::instance()->lastUnlockedLevelNumber() >= _dailyMissionsUnlock->Value();
}

int MissionTracker::masterRewardCoins() const {
  return _dailyMasterRewards.at(ClampedIndex(_dailyMasterRewards, _dailyMissionRewardNumber));
}

void MissionTracker::Load() {
  // Must precede the clearing, or missions held elsewhere would go on calling this tracker.
  UnsubscribeFromAll();
  _dailyMissions.clear();
  _continuousMissions.clear();
  LoadDailyMissions();
  LoadChains();
}

void MissionTracker::LoadDailyMissions() {
  _dayMissionsGenerated = SaveController::GetInt(MISSIONS_DAY_KEY);
  _areDailyMissionsNew = SaveController::GetInt(MISSIONS_NEW_KEY, 1) == 1;
  _hasClaimedMasterReward = SaveController::GetInt(MASTER_REWARD_CLAIMED_KEY) == 1;
  // Read before the missions themselves: the constructor of a daily mission takes its coins from
  // `GetDailyCoinReward`, which depends on this number.
  _dailyMissionRewardNumber = SaveController::GetInt(REWARD_NUMBER_KEY);
  _hasSentDailyAnalytics = SaveController::GetInt(SENT_ANALYTICS_KEY) == 1;
  _numCompletedDailyMissions = SaveController::GetInt(DAILY_COMPLETED_KEY);

  const std::optional<Json> saved = LoadArray(MISSIONS_KEY);
  // The list stays empty, and `Initialize` draws the first day if the missions are unlocked.
  if (!saved) return;
  _dailyMissions = ReadMissions(*saved, true);
  // Brings the saved list to the expected length: surplus entries are cut, and missing ones become
  // nulls, which the next line has filled along with the unusable entries.
  _dailyMissions.resize(NUM_DAILY_MISSIONS);
  if (std::ranges::count(_dailyMissions, nullptr) > 0) RandomizeDailyMissions(false);
}

void MissionTracker::LoadChains() {
  _numCompletedContinuousMissions = SaveController::GetInt(CONTINUOUS_COMPLETED_KEY);
  const Missions saved = ReadMissions(LoadArray(CONTINUOUS_MISSIONS_KEY).value_or(Json::array()), false);
  // Walks the templates, not the save, so that both lists share their order. A saved step whose
  // template is gone is dropped, and a new template starts at step 0.
  for (const auto& chain : _continuousTemplates) {
    std::shared_ptr<Mission> step = FindMission(saved, chain->type);
    if (!step) {
      step = MissionTypeExtensions::GenerateMission(chain->type, false, chain->GetInitialValue(),
                                                    chain->GetInitialTarget(), 0);
      step->CheckForCompletion();
    }
    _continuousMissions.push_back(std::move(step));
  }
  // Compares pointers, not contents: a newly built step, a dropped entry or a changed order makes
  // the lists differ and writes the result back.
  if (_continuousMissions != saved) Save();
}

void MissionTracker::Save() const {
  // With no daily missions, as while they are locked, their stored values are left untouched.
  if (!_dailyMissions.empty()) {
    Store(MISSIONS_KEY, _dailyMissions);
    Store(MISSIONS_DAY_KEY, _dayMissionsGenerated);
    Store(MISSIONS_NEW_KEY, _areDailyMissionsNew);
    Store(MASTER_REWARD_CLAIMED_KEY, _hasClaimedMasterReward);
    Store(REWARD_NUMBER_KEY, _dailyMissionRewardNumber);
    Store(SENT_ANALYTICS_KEY, _hasSentDailyAnalytics);
    Store(DAILY_COMPLETED_KEY, _numCompletedDailyMissions);
  }
  // A redraw during `LoadDailyMissions` saves while the chains are still empty. Skipping them here
  // keeps the stored chains intact for `LoadChains` to read next.
  if (!_continuousMissions.empty()) {
    Store(CONTINUOUS_MISSIONS_KEY, _continuousMissions);
    Store(CONTINUOUS_COMPLETED_KEY, _numCompletedContinuousMissions);
  }
}

void MissionTracker::FillEmptyDailySlots() {
  // Works on a copy, since removing kinds must not alter the configured templates.
  auto candidates = _dailyTemplates;
  // A kept mission rules out its kind, so a day never holds the same kind twice. With A kept, only
  // the other kinds can take the free slots.
  std::erase_if(candidates, [this](const auto& kind) { return FindMission(_dailyMissions, kind->type) != nullptr; });
  for (const auto& kind : Shuffle(candidates)) {
    const auto slot = std::ranges::find(_dailyMissions, nullptr);
    if (slot == _dailyMissions.end()) break;
    // An impossible kind is passed over without using up the slot, which goes to the next
    // candidate.
    if (!MissionTypeExtensions::IsMissionPossible(kind->type, true)) continue;
    Log::Info("Selecting Mission: {}", EnumName(kind->type));
    *slot = MissionTypeExtensions::GenerateMission(kind->type, true, 0, kind->target, 0);
  }
  // Too few possible kinds leave gaps. They are removed because saving and the checks on the daily
  // list dereference each entry.
  std::erase(_dailyMissions, nullptr);
}

void MissionTracker::AdvanceClaimedChains() {
  for (size_t i = 0; i < _continuousMissions.size(); ++i) {
    const ContinuousMissionTemplate& chain = *_continuousTemplates[i];
    std::shared_ptr<Mission>& step = _continuousMissions[i];
    // The last step stays in place once claimed: in a chain of 5, claiming step 3 builds step 4,
    // but step 4 has no successor.
    if (!step->isClaimed() || step->repeatCount() >= chain.numMissions() - 1) continue;
    // The old step can outlive its place in the list, as during `ClaimReward`, and must no longer
    // reach the tracker.
    Unsubscribe(*step);
    step = MissionTypeExtensions::GenerateNextMission(chain.type, chain, *step, step->repeatCount() + 1);
    Subscribe(*step);
  }
}

void MissionTracker::Subscribe(Mission& mission) {
  // A draw during `Initialize` has subscribed already, and a completion must count once.
  Unsubscribe(mission);
  mission.EventMissionUpdated.Subscribe(this, &MissionTracker::OnMissionUpdated);
  mission.EventMissionCompleted.Subscribe(this, &MissionTracker::OnMissionCompleted);
}

void MissionTracker::Unsubscribe(Mission& mission) const {
  mission.EventMissionUpdated.Unsubscribe(this);
  mission.EventMissionCompleted.Unsubscribe(this);
}

void MissionTracker::SubscribeToAll() {
  for (const auto& mission : allMissions()) Subscribe(*mission);
}

void MissionTracker::UnsubscribeFromAll() const {
  for (const auto& mission : allMissions()) Unsubscribe(*mission);
}

Missions MissionTracker::allMissions() const {
  Missions all = _dailyMissions;
  // While they load, the daily missions may have gaps.
  std::erase(all, nullptr);
  all.insert(all.end(), _continuousMissions.begin(), _continuousMissions.end());
  return all;
}

void MissionTracker::OnMissionUpdated() {
  AdvanceClaimedChains();
  // A new step may already be fulfilled by earlier progress. Completing one raises this same
  // update again, hence the copy; the nesting ends because a mission that is already achieved
  // raises nothing more.
  for (const auto& mission : Missions(_continuousMissions)) mission->CheckForCompletion();
  Save();
}

void MissionTracker::OnMissionCompleted(Mission& mission) {
  int& count = mission.isDaily() ? _numCompletedDailyMissions : _numCompletedContinuousMissions;
  // The count stops at the largest int instead of overflowing.
  count = SaturatingAdd(count, 1);
  // The update raised just before this event saved the old count, so the new one needs a save of
  // its own.
  Save();
}

}  // namespace sv
