/*
 * Declares a user record and a tracker tied to it through the base template's type argument. The
 * record brings its own starting values, validity check and JSON form, and the tracker brings the
 * preferences key and the two level events.
 */
#pragma once

#include "services/analytics/a_scriptable_tracker.h"

namespace sv {

class SampleUserData : public AUserData {
 public:
  void InitializeUserData() override { playerAlias = "Player"; }
  // A new record, with its count of 0, is valid.
  bool IsValid() const override { return gamesPlayed >= 0; }
  void Populate(EventData& userProperties) const override;

  int gamesPlayed = 0;
  std::string playerAlias;
  std::string deepLink;

 protected:
  void Write(Json& record) const override;
  void Read(const Json& record) override;
};

/// Shows how a tracker is written. The game does not use it.
class SampleTracker : public AScriptableTrackerOf<SampleUserData> {
 public:
  std::string playerPrefsKey() const override { return "MyGame_User_Data"; }
  void Initialize() override {}
  void PopulateExtraEventData(std::string_view eventName, EventData& data) override;

  void OnLevelStarted(int level);
  void OnLevelCompleted(int level, bool didWin);

  // Read at each level event, so a change takes effect from the next one.
  ETrackingEndpoint endpoint = ETrackingEndpoint::AMPLITUDE;
};

}  // namespace sv
