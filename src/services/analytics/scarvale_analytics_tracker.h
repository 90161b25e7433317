#pragma once

#include <span>
#include <string>
#include <string_view>

#include "economy/rewards/multiply_type.h"
#include "services/analytics/a_scriptable_tracker.h"
#include "services/analytics/scarvale_user_data.h"

namespace sv {

/// The game's own tracker. Each operation leaves its payload in `eventData`, and sends it nowhere.
class ScarvaleAnalyticsTracker : public AScriptableTrackerOf<ScarvaleUserData> {
 public:
  using Text = std::string_view;

  /// One tile of the chain of rewards.
  struct ChainReward {
    std::string type;
    int amount = 0;
  };

  /// The save key that holds the epoch time at which the run began.
  static constexpr Text LEVEL_START_TIME_KEY = "LEVEL_START_TIME";
  /// In the data folder.
  static constexpr Text CachedAnalyticsLevelCompleteFullPath = "analyticsData/levelCompleteCache.sk";
  static constexpr Text CachedAnalyticsEventLevelCompleteFullPath = "analyticsData/eventLevelCompleteCache.sk";

  void Initialize() override { TrackCachedEvent(); }
  std::string playerPrefsKey() const override { return "scarvale_user_data"; }
  /// Hides the base's, so that nothing leaves the game.
  void TrackEvent(Text, const EventData*, ETrackingEndpoint, bool) {}

  void TrackCurrencySoftGained(int val, Text reason);
  void TrackCurrencySoftSpent(Text reason, int softSpent);
  void TrackCurrencySoftLack(Text reason);
  void TrackCurrencyHardGained(int val, Text reason);
  void TrackCurrencyHardSpent(Text reason, int softSpent);
  void TrackCurrencyHardLack(Text reason);
  void TrackCurrencyEnergyGained(int val, Text reason);
  void TrackEnergyFinished();
  void ScreenScreenShown(Text reason);

  void TrackMilestonePassed(Text worldID, int milestoneNumber, bool isEventLevel);
  void TrackMilestoneReached(Text worldID, int milestoneNumber, bool isEventLevel, bool isFirstTime);
  void TrackGameLevelUnlocked(int level, int attempts);
  void TrackWorldLevelUnlocked(Text id);
  void TrackGameContinue(bool didContinue, Text reason, int attemptNumber);
  void TrackGameCompletedReward(MultiplyType multiply, int coinsGained, int gemsGained);

  void TrackMissionAvailable(bool isDaily, int number, Text missionId);
  void TrackMissionComplete(bool isDaily, int number, Text missionId, int timer);
  void TrackMissionCollected(bool isDaily, int number, Text missionId);
  void TrackMissionRewardGained(bool isDaily, int number, Text missionId, Text type);

  void TrackHexPartUnlocked(Text part, Text reason, int tierNumber, int power);
  void TrackHexPartUpgraded(Text part, int level, Text reason, Text type, int amountSpent, int tierNumber, int power);
  void TrackHexPartEquipped(Text part, Text swap, int tierNumber, int power);
  void TrackIAPUpsellShown(Text gameItemId);
  void TrackIAPUpsellCancel(Text gameItemId);
  void TrackGalaxyWeaponView(Text result, Text gameItemID);

  void TrackTimedRewardCollected(Text reward, int value);
  void TrackDailyRewardAvailable(Text reward, int value, int number);
  void TrackDailyRewardGained(Text reward, int value, int number);
  void TrackTrophyRoadRewardUnlock(int number, Text type, int amount);
  /// Leaves the last payload as it is.
  void TrackChainAdsReady() {}
  void TrackChainScreenShown(std::span<const ChainReward> rewards, int timesCompleted);
  void TrackChainRewardsPressed(bool isFree, int timesCompleted, int rewardNumber, Text rewardType, int rewardAmount);

  /// The payload stays empty, with a warning, when a record that it draws on is missing.
  void TrackLevelComplete(int levelNumber, Text worldID, bool isWin, Text lossReason, bool isEvent, int currencySpent,
                          int reviveCount);
  /// Also keeps that payload in a file, in case the game never returns from the background.
  void CacheLevelCompleteEventData(int levelNumber, Text worldID, bool isWin, Text lossReason, bool isEvent,
                                   int currencySpent, int reviveCount);
  void DeleteCachedData();

 private:
  void Fill(const Json& payload);
  void TrackCachedEvent();
  bool RestoreCache(Text file);
};

}  // namespace sv
