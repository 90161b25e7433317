/*
 * Takes one nickname entry from opening to result. Show stores the callback and opens the popup;
 * Submit tests the text on the device and then hands it to the backend, whose reply either closes
 * the popup or brings up a message and leaves it open for another try. Success and cancelling both
 * record a flag and close, and the callback receives that flag when the hide animation has ended.
 */
#include "gamedata/backend/nickname_input_popup.h"

#include "core/tunables/variables.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/text_field.h"
#include "gamedata/backend/backend_loader.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

constexpr int NAME_TAKEN = 2006;
constexpr int NAME_REFUSED = 1007;

void ShowMessage(std::string_view titleId, std::string_view bodyId) {
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<GenericTextPopup> popup = popups ? popups->genericTextPopup() : nullptr;
  // Without a popup to show it in, the message ends up in the log and the caller carries on.
  if (!popup) return Log::Error("[NicknameInputPopup] No text popup for {}", bodyId);
  popup->Show(SVLocalization::GetTranslation(titleId), SVLocalization::GetTranslation(bodyId));
}

}  // namespace

SV_COMPONENT(NicknameInputPopup);

void NicknameInputPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("titleText", titleText);
  fields("inputField", inputField);
  fields("loadingBlocker", loadingBlocker);
  fields("profanityList", profanityList);
  fields.Action("Submit", [this] { Submit(); });
  fields.Action("Cancel", [this] { Cancel(); });
}

void NicknameInputPopup::Show(std::string_view title, std::function<void(bool)> onCloseSuccess) {
  _onCloseSuccess = std::move(onCloseSuccess);
  titleText->SetText(title);
  inputField->SetText("");
  if (loadingBlocker) loadingBlocker->SetActive(false);
  OpenPopup();
}

void NicknameInputPopup::Submit() {
  const std::string name = inputField->text();
  if (name.empty()) return ShowMessage("NICKNAME_EMPTY_TITLE", "NICKNAME_EMPTY_BODY");
  if (!profanityList) {
    // An empty list would be one empty piece, found in every name: without one nothing is refused here.
    Log::Error("[NicknameInputPopup] No list of refused words; the name goes to the service unchecked.");
  } else if (HasBadWord(name, profanityList->Value())) {
    return ShowMessage("NICKNAME_BADWORD_TITLE", "NICKNAME_BADWORD_BODY");
  }
  BackendLoader* backend = BackendLoader::instance();
  if (!backend) return HandleErrorPopup(nullptr);
  // Raised before the request goes out: a reply that came at once would otherwise lower it first,
  // and it would then stay up.
  if (loadingBlocker) loadingBlocker->SetActive(true);
  // The reply may come after the popup is gone; the reference then tests false and the reply is
  // dropped.
  backend->SetNickname(name, [self = Ref(this)](bool isSet, const BackendError* error) {
    if (!self) return;
    if (self->loadingBlocker) self->loadingBlocker->SetActive(false);
    if (!isSet) return self->HandleErrorPopup(error);
    self->_didSetNickname = true;
    self->ClosePopup();
  });
}

void NicknameInputPopup::Cancel() {
  _didSetNickname = false;
  ClosePopup();
}

// The flag is read here and not at the moment of closing, so Submit and Cancel must set it before
// they call ClosePopup.
void NicknameInputPopup::OnHideAnimationComplete() {
  BasePopup::OnHideAnimationComplete();
  if (_onCloseSuccess) _onCloseSuccess(_didSetNickname);
}

// A null error, such as Submit passes when there is no backend, counts as NO_CONNECTION.
void NicknameInputPopup::HandleErrorPopup(const BackendError* error) {
  ShowMessage("NICKNAME_FAILED_TITLE", ErrorBodyId(error ? error->code : BackendError::NO_CONNECTION));
}

std::string_view NicknameInputPopup::ErrorBodyId(int code) {
  switch (code) {
    case NAME_TAKEN: return "NICKNAME_TAKEN_BODY";
    case NAME_REFUSED: return "NICKNAME_INVALID_BODY";
    default: return "NICKNAME_FAILED_BODY";
  }
}

// Matches inside words too: with the list "foo|bar" the name "Barbara" becomes "barbara", holds
// "bar" and is refused. The pieces are compared as written, so one with a capital letter would
// match nothing.
bool NicknameInputPopup::HasBadWord(const std::string& name, const std::string& profanityList) {
  const std::string lowered = ToLower(name);
  for (const std::string& piece : Split(profanityList, '|')) {
    if (Contains(lowered, piece)) return true;
  }
  return false;
}

}  // namespace sv
