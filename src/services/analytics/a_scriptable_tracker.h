#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "services/analytics/a_user_data.h"

namespace sv {

enum class ETrackingEndpoint { AMPLITUDE = 0, FIREBASE = 2, ADJUST = 3, FACEBOOK = 4 };
enum class EProgressionEvent { D3PROGRESSION_TOP_5 = 3005, D3PROGRESSION_TOP_20 = 3020, D3PROGRESSION_TOP_50 = 3050 };

/// Active while an ad or a system popup holds the screen, so that this pause does not end the session.
struct SessionInterruptionToken {
  bool isActive = false;
};

/// A source of analytics events. All trackers raise the same two events, to which the analytics module listens once it
/// has been started.
class AScriptableTracker : public Asset {
 public:
  /// Name, data or null, endpoint, and whether that endpoint alone gets it. The data is only good during the call.
  static Event<std::string_view, const EventData*, ETrackingEndpoint, bool>& onEventTracked();
  /// Item id, quantity, and price in dollars.
  static Event<std::string_view, int, float>& onRevenueTracked();

  /// The module serves trackers in rising order.
  virtual int executionOrder() const { return 0; }
  virtual AUserData& GetUserData() = 0;
  /// Once, when the module has opened its first session.
  virtual void Initialize() = 0;
  virtual void OnBeforeTrackEvent(std::string_view /*eventName*/) {}
  /// May add to the events of every tracker.
  virtual void PopulateExtraEventData(std::string_view /*eventName*/, EventData& /*eventData*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  void TrackEvent(std::string_view eventName, const EventData* eventData, ETrackingEndpoint endPoint,
                  bool forceEndpoint);
  void TrackRevenue(std::string_view itemId, int quantity, float priceInUsd);
  void TrackProgressionEvent(EProgressionEvent progressionEvent, const EventData* callbackParameters);

  SessionInterruptionToken interruptionToken;
};

/// A tracker whose record is a `T`.
template <class T>
class AScriptableTrackerOf : public AScriptableTracker {
 public:
  virtual std::string playerPrefsKey() const = 0;

  /// Read from the preferences once; from then on this copy is the truth.
  T& userData() {
    if (!m_userData) m_userData = UserDataLoader::Load<T>(playerPrefsKey());
    return *m_userData;
  }
  void SetUserData(std::unique_ptr<T> record) { m_userData = std::move(record); }
  AUserData& GetUserData() override { return userData(); }

  /// The payload that the tracker's own events reuse.
  EventData eventData;

 private:
  std::unique_ptr<T> m_userData;
};

class NoUserDataScriptableTracker : public AScriptableTrackerOf<EmptyUserData> {
 public:
  std::string playerPrefsKey() const override { return "NO_USER_DATA"; }
  void Initialize() override {}
};

/// For a module that keeps its record under its own name.
template <class T>
class AModuleAnalyticsTracker : public AScriptableTrackerOf<T> {
 public:
  virtual std::string moduleName() const { return this->assetName(); }
  std::string playerPrefsKey() const override { return moduleName(); }
  void Initialize() override {}
};

}  // namespace sv
