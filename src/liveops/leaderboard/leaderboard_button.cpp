/*
 * Works out which board to open, then opens it either at once or after the nickname popup has
 * obtained a name. The key comes from the current event or from the configured variable, and stays
 * empty when neither is there. Both paths end in `ShowBoard`.
 */
#include "liveops/leaderboard/leaderboard_button.h"

#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/backend/nickname_input_popup.h"
#include "liveops/events/event_info.h"
#include "liveops/events/events_controller.h"
#include "liveops/leaderboard/leaderboard_popup.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(LeaderboardButton);

void LeaderboardButton::Describe(Fields& fields) {
  fields("isEvent", isEvent);
  fields("leaderboardKey", leaderboardKey);
  fields("showNicknamePopup", showNicknamePopup);
  BaseButton::Describe(fields);
}

void LeaderboardButton::OnClick() {
  BaseButton::OnClick();
  std::string key;
  if (isEvent) {
    // Without a current event the popup shows its error text.
    const EventsController* events = EventsController::instance();
    if (events && events->eventInfo()) key = events->eventInfo()->leaderboardKey;
  } else if (leaderboardKey) {
    key = leaderboardKey->Value();
  }
  const BackendLoader* backend = BackendLoader::instance();
  // When a name is required, a missing backend counts as having none, so the player is asked.
  if (!showNicknamePopup || (backend && backend->hasDisplayName())) return ShowBoard(key, isEvent);
  const auto popups = PopupController::instance();
  const Ref<NicknameInputPopup> nickname = popups ? popups->nicknameInputPopup() : nullptr;
  if (!nickname) return Log::Error("[LeaderboardButton] No nickname popup to ask for a name in.");
  // The key and the flag are captured by value and `ShowBoard` is static, so the answer can open
  // the board even if this button is gone by then.
  nickname->Show(SVLocalization::GetTranslation("NICKNAME_REQUIRED"), [key, event = isEvent](bool isSet) {
    if (isSet) ShowBoard(key, event);
  });
}

void LeaderboardButton::ShowBoard(const std::string& leaderboardKey, bool isEvent) {
  const auto popups = PopupController::instance();
  const Ref<LeaderboardPopup> popup = popups ? popups->leaderboardPopup() : nullptr;
  if (!popup) return Log::Error("[LeaderboardButton] No leaderboard popup to show {} in.", leaderboardKey);
  popup->Show(leaderboardKey, isEvent);
}

}  // namespace sv
