/*
 * Copies the name of the current configuration into the analytics properties and into the saved
 * record, and reads it back from there.
 */
#include "gamedata/remoteconfig/game_configuration_tracker.h"

#include "core/json.h"
#include "engine/prelude.h"

namespace sv {

SV_ASSET(GameConfigurationTracker);

void GameConfigurationUserData::Populate(EventData& userProperties) const {
  userProperties["config"] = config;
  // A constant of the code, so it is reported but not written to the record.
  userProperties[UserData_GameConfigurationModule::VERSION_KEY] =
      std::string(UserData_GameConfigurationModule::VERSION_VALUE);
}

void GameConfigurationUserData::Write(Json& record) const { record["config"] = config; }

void GameConfigurationUserData::Read(const Json& record) {
  // A record without this member leaves `config` as it was, "UNDEFINED" on a new object.
  if (const std::optional<std::string> stored = Member<std::string>(record, "config")) config = *stored;
}

void GameConfigurationTracker::SetCurrentConfig(const std::string& config) {
  userData().config = config;
  userData().Save();
}

}  // namespace sv
