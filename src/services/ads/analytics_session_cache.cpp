/*
 * Holds the pacing values in one shared struct and hands out references, so callers read and
 * change the same values directly.
 */
#include "services/ads/analytics_session_cache.h"

#include "engine/base/global.h"

namespace sv {
namespace {

struct SessionCache {
  int numGamesThisSession = 0;
  int lastRunWhenInterstitialWasPlayed = 0;
  bool isPlayedRewardedAdOnLastRun = false;
};

}  // namespace

int& AnalyticsSessionCache::numGamesThisSession() { return Global<SessionCache>().numGamesThisSession; }

int& AnalyticsSessionCache::lastRunWhenInterstitialWasPlayed() {
  return Global<SessionCache>().lastRunWhenInterstitialWasPlayed;
}

bool& AnalyticsSessionCache::isPlayedRewardedAdOnLastRun() {
  return Global<SessionCache>().isPlayedRewardedAdOnLastRun;
}

// With 4 runs counted, stores and returns 4; the next-ad interval is measured from there.
int AnalyticsSessionCache::LogInterstitialAtCurrentRun() {
  return lastRunWhenInterstitialWasPlayed() = numGamesThisSession();
}

// Must run once per run, or that interval shifts.
void AnalyticsSessionCache::CountRunStart() {
  ++numGamesThisSession();
  isPlayedRewardedAdOnLastRun() = false;
}

}  // namespace sv
