#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "liveops/missions/mission_type.h"

namespace sv {

class ContinuousMissionTemplate;
class IntVariable;
class LocalizationVariable;
class Mission;
class MissionTemplate;

/// The player's missions: three a day that pay coins, and chains of ever larger steps that pay gems. Gameplay feeds
/// them through `NotifyTracker`. Every change is saved at once.
class MissionTracker : public Component {
 public:
  using Missions = std::vector<std::shared_ptr<Mission>>;

  static constexpr int NUM_DAILY_MISSIONS = 3;
  /// Kills within this many seconds of one another count as quick.
  static constexpr float QUICK_KILL_INTERVAL = 3;

  static constexpr std::string_view TRACKING_JUMP_KEY = "JUMP";
  static constexpr std::string_view TRACKING_KILLZOMBIE_KEY = "KILLZOMBIE";
  static constexpr std::string_view TRACKING_COMPLETELEVEL_KEY = "COMPLETELEVEL";
  static constexpr std::string_view TRACKING_UPGRADEWEAPON_KEY = "UPGRADEWEAPON";
  static constexpr std::string_view TRACKING_UPGRADEBOULDER_KEY = "UPGRADEBOULDER";
  static constexpr std::string_view TRACKING_CHALLENGELEVEL_KEY = "CHALLENGELEVEL";
  static constexpr std::string_view TRACKING_HIDDENCHESTS_KEY = "HIDDENCHESTS";
  static constexpr std::string_view TRACKING_SLAMBUILDINGS_KEY = "TRACKING_SLAMBUILDINGS";
  static constexpr std::string_view TRACKING_COMPLETENEWLEVEL_KEY = "TRACKING_COMPLETENEWLEVEL";
  static constexpr std::string_view TRACKING_KILLZOMBIE_LANCE_KEY = "TRACKING_KILLZOMBIE_LANCE";
  /// Takes the run's most kills within `QUICK_KILL_INTERVAL` as its value.
  static constexpr std::string_view TRACKING_KILLZOMBIE_QUICK_KEY = "TRACKING_KILLZOMBIE_QUICK";
  static constexpr std::string_view TRACKING_KILLZOMBIE_STUNGUN_KEY = "TRACKING_KILLZOMBIE_STUNGUN";
  static constexpr std::string_view TRACKING_KILLZOMBIE_FLAMETHROWER_KEY = "TRACKING_KILLZOMBIE_FLAMETHROWER";
  static constexpr std::string_view TRACKING_KILLZOMBIE_DROPBOMB_KEY = "TRACKING_KILLZOMBIE_DROPBOMB";
  static constexpr std::string_view TRACKING_DESTROYCRATES_KEY = "TRACKING_DESTROYCRATES";
  static constexpr std::string_view TRACKING_COMPLETERACE_KEY = "TRACKING_COMPLETERACE";
  static constexpr std::string_view TRACKING_WATCHADS_KEY = "TRACKING_WATCHADS";
  static constexpr std::string_view TRACKING_UNLOCKWEAPON_KEY = "TRACKING_UNLOCKWEAPON";

  /// Null in a scene without one.
  static MissionTracker* instance();
  /// Advances every mission that goes by that key, and saves. Without a tracker, or before its `Initialize`, there are
  /// no missions to advance.
  static void NotifyTracker(std::string_view trackingKey, int value = 0);

  void Describe(Fields& fields) override;
  void Validate() override;

  /// Loads the missions anew, and draws the daily ones at their unlock and on a new local date.
  void Initialize();
  /// Raised at the end of each `Initialize`. What was shown of the missions before it read none of them.
  Event<> EventInitialized;
  /// Without `randomizeAll`, open missions keep their slots. Either way the day starts over.
  void RandomizeDailyMissions(bool randomizeAll);

  /// Empty while they are locked.
  const Missions& dailyMissions() const { return _dailyMissions; }
  /// The current step of each chain. Claiming one replaces it.
  const Missions& continuousMissions() const { return _continuousMissions; }
  int dayMissionsGenerated() const { return _dayMissionsGenerated; }
  /// In seconds; negative once the game has run past midnight.
  int GetTimeUntilDailyMissionsReset() const;
  int numCompletedDailyMissions() const { return _numCompletedDailyMissions; }
  int numCompletedContinuousMissions() const { return _numCompletedContinuousMissions; }
  bool areDailyMissionsNew() const { return _areDailyMissionsNew; }
  void SetDailyMissionsNew(bool areNew);

  /// Pays without any test: offer it once `HasCompletedDailyMissions`, and until `hasClaimedMasterReward`.
  void ClaimDailyMasterReward();
  bool hasClaimedMasterReward() const { return _hasClaimedMasterReward; }
  /// As rich text, with its coin.
  std::string GetDailyMasterReward() const;
  bool HasDailyMasterRewardPreview() const { return false; }
  int GetDailyCoinReward() const;

  bool HasUnclaimedDailyMission() const;
  bool HasCompletedDailyMissions() const;
  bool HasUnclaimedContinuousMissions() const;
  /// Whether the hub's button has something to point out.
  bool HasDailyChanges() const;
  bool HasContinuousChanges() const { return HasUnclaimedContinuousMissions(); }

  /// Reports the day's missions as available, once.
  void CheckDailyAnalytics();

  /// Null when that list has no such kind.
  std::shared_ptr<MissionTemplate> GetTemplate(MissionType type, bool isDailyMission) const;
  bool IsValidMission(MissionType type, bool isDailyMission) const;
  LocalizationVariable& targetLocVariable() const { return *_targetLocVariable; }
  LocalizationVariable& remainingLocVariable() const { return *_remainingLocVariable; }

 private:
  bool areDailyMissionsUnlocked() const;
  int masterRewardCoins() const;
  void Load();
  void LoadDailyMissions();
  void LoadChains();
  void Save() const;
  void FillEmptyDailySlots();
  void AdvanceClaimedChains();

  void Subscribe(Mission& mission);
  void Unsubscribe(Mission& mission) const;
  void SubscribeToAll();
  void UnsubscribeFromAll() const;
  /// A copy, so that it can be walked while events replace missions.
  Missions allMissions() const;
  void OnMissionUpdated();
  void OnMissionCompleted(Mission& mission);

  /// Coins, by how many master rewards have been claimed. The last entry holds from then on.
  std::vector<int> _dailyMissionRewards;
  std::vector<int> _dailyMasterRewards;
  std::shared_ptr<IntVariable> _dailyMissionsUnlock;
  std::vector<std::shared_ptr<MissionTemplate>> _dailyTemplates;
  std::vector<std::shared_ptr<ContinuousMissionTemplate>> _continuousTemplates;
  std::shared_ptr<LocalizationVariable> _targetLocVariable;
  std::shared_ptr<LocalizationVariable> _remainingLocVariable;

  Missions _dailyMissions;
  int _dayMissionsGenerated = 0;
  bool _areDailyMissionsNew = true;
  int _dailyMissionRewardNumber = 0;
  int _numCompletedDailyMissions = 0;
  bool _hasClaimedMasterReward = false;
  bool _hasSentDailyAnalytics = false;
  /// In the order of their templates.
  Missions _continuousMissions;
  int _numCompletedContinuousMissions = 0;
};

}  // namespace sv
