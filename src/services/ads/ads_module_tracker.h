#pragma once

#include <string>

#include "engine/base/event.h"
#include "services/analytics/a_scriptable_tracker.h"

namespace sv {

/// Lifetime counts of the ads that the mediation showed.
class AdsModuleUserData : public AUserData {
 public:
  void InitializeUserData() override;
  /// Logs the first count that is negative.
  bool IsValid() const override;
  void Populate(EventData& userProperties) const override;
  std::string ToString() const;

  int adsStartedCount = 0;
  int adsEndedCount = 0;
  int adsRewardedCount = 0;
  int adsClickedCount = 0;

 protected:
  void Write(Json& record) const override;
  void Read(const Json& record) override;
};

/// Hears the ad mediation's own moments (shown, failed, clicked, rewarded, paid for), counts them and reports them.
/// The mediation may call from any thread: a handler only counts and logs there, and its reports and saves go to the
/// main thread, in order.
class AdsModuleTracker : public AScriptableTrackerOf<AdsModuleUserData> {
 public:
  enum class EAdType { INTERSTITIAL = 0, REWARDED = 1 };

  /// When an ad ends, before the end is counted.
  static Event<EAdType>& OnVideoEndTrackingStart();
  /// Spelt as the reports have always had it.
  static std::string_view GetAdTypeString(EAdType type);

  void Describe(Fields& fields) override;
  void OnLoaded() override;
  void Initialize() override;
  std::string playerPrefsKey() const override { return "AdsModule_Analytics_UserData"; }

  /// Never twice.
  void AddListeners();
  void RemoveListeners();
  void SetPlacement(std::string placement) { m_placement = std::move(placement); }

 private:
  void OnStarted(EAdType type);
  void OnEnded(EAdType type);
  void OnFailed(EAdType type, const std::string& reason);
  void OnClicked(EAdType type);
  void OnRewarded(EAdType type);
  void OnRevenue(EAdType type);

  EventData ReportData(EAdType type) const;
  /// On the main thread, after what was queued before.
  void Report(std::string_view eventName, EventData data, ETrackingEndpoint endPoint, bool forceEndpoint);
  void QueueSave();
  const std::string& MilestoneToken(int count) const;

  std::string m_placement;
  /// The attribution service's tokens: one for an ad watched, and one for each count of ads ended.
  std::string _adWatchedToken;
  std::string _ads5WatchedToken;
  std::string _ads10WatchedToken;
  std::string _ads15WatchedToken;
  std::string _ads20WatchedToken;
  std::string _ads25WatchedToken;
  std::string _ads50WatchedToken;
};

}  // namespace sv
