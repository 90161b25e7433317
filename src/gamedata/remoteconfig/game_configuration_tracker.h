/*
 * Declares the analytics data that tells which configuration a player runs on, and the tracker
 * that holds it. The tracker sets the name and saves the data; the data object turns itself into
 * event properties and into a JSON record.
 */
#pragma once

#include <string>
#include <string_view>

#include "services/analytics/a_scriptable_tracker.h"

namespace sv {

struct UserData_GameConfigurationModule {
  static constexpr std::string_view VERSION_KEY = "game_configuration_module_version";
  static constexpr std::string_view VERSION_VALUE = "1.6.8";
};

/// Which configuration variant the player got.
class GameConfigurationUserData : public AUserData {
 public:
  void InitializeUserData() override {}
  // The initial "UNDEFINED" counts as valid, so a player without a recorded configuration is still
  // told apart from one with an empty name.
  bool IsValid() const override { return !config.empty(); }
  void Populate(EventData& userProperties) const override;

  std::string config = "UNDEFINED";

 protected:
  void Write(Json& record) const override;
  void Read(const Json& record) override;
};

/// Records the configuration that was loaded last.
class GameConfigurationTracker : public AScriptableTrackerOf<GameConfigurationUserData> {
 public:
  std::string playerPrefsKey() const override { return "GameConfigurationModule_Analytics_UserData"; }
  void Initialize() override {}

  /// Stores it at once.
  void SetCurrentConfig(const std::string& config);
};

}  // namespace sv
