/*
 * Saves a typed number of seconds as the offset to the server's time and then quits. Enabling the
 * button fills the field from the save, which overwrites text left in it.
 */
#include "debug/cheats/set_server_time_append.h"

#include "core/helpers/deferred_calls.h"
#include "core/save/save_controller.h"
#include "debug/menu/debug_input.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "engine/ui/controls/text_field.h"
#include "gamedata/backend/time_controller.h"

namespace sv {

SV_COMPONENT(SetServerTimeAppend);

void SetServerTimeAppend::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("inputField", inputField);
}

void SetServerTimeAppend::OnEnable() {
  if (inputField)
    inputField->SetText(std::to_string(SaveController::GetInt(TimeController::DEBUG_SERVER_TIME_APPEND_KEY)));
}

void SetServerTimeAppend::OnClick() {
  BaseButton::OnClick();
  const std::optional<int> seconds = DebugInput::ReadWholeNumber(inputField.get(), "SetServerTimeAppend");
  // Without a usable number the tap ends here, with neither a save nor a quit.
  if (!seconds) return;
  // The number replaces the saved offset and is not added to it: 3600 followed by 60 leaves 60.
  SaveController::SetInt(TimeController::DEBUG_SERVER_TIME_APPEND_KEY, *seconds, SaveLocation::LocalAndCloud);
  Log::Info("[SetServerTimeAppend] The server's time runs {} s ahead from the next launch on. Quitting.", *seconds);
  CallNextFrame(*this, [] { Application::Quit(); });
}

}  // namespace sv
