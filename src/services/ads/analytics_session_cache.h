#pragma once

namespace sv {

/// What the interstitial pacing counts within one launch of the game: a relaunch starts it afresh.
class AnalyticsSessionCache {
 public:
  /// Runs started from the play button in this launch.
  static int& numGamesThisSession();
  /// The run count when the last interstitial ran.
  static int& lastRunWhenInterstitialWasPlayed();
  /// Cleared at every run start. Nothing sets it, as no rewarded ad is ever shown.
  static bool& isPlayedRewardedAdOnLastRun();

  /// Marks the current run as the one of the last interstitial, and returns its number.
  static int LogInterstitialAtCurrentRun();
  /// The play button's count of a run start.
  static void CountRunStart();
};

}  // namespace sv
