/*
 * Runs the legal terms popup: it fills the body text, opens the two documents from links in the
 * text, and handles the ways out. Escape goes through a confirmation popup, whose answer is passed
 * to QuitButton, while Reject quits at once. The flag _isQuitOpen ties these together, holding
 * back links and further Escape presses until the confirmation is answered.
 */
#include "services/consent/legal_terms_popup.h"

#include "core/startup/quit_button.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/text/rich_text_link_handler.h"

namespace sv {

SV_COMPONENT(LegalTermsPopup);

void LegalTermsPopup::Describe(Fields& fields) {
  fields("tosURL", tosURL);
  fields("privacyPolicyURL", privacyPolicyURL);
  fields("textEventHandler", textEventHandler);
  fields("bodyText", _bodyText);
  fields.Action("Accept", [this] { OnAcceptButtonPressed(); });
  fields.Action("Reject", [this] { OnRejectButtonPressed(); });
}

void LegalTermsPopup::Start() {
  if (textEventHandler) textEventHandler->linkClicked.Subscribe(this, &LegalTermsPopup::OnLinkSelection);
  if (!_bodyText) return;
  _bodyText->SetText(SVLocalization::GetTranslation("TOS_LEGAL_TITLE") + " " +
                     SVLocalization::GetTranslation("TOS_LEGAL_LABEL"));
}

void LegalTermsPopup::Update() {
  if (Input::WasKeyPressed(Key::Escape) && !_isQuitOpen) AskToQuit();
}

void LegalTermsPopup::AskToQuit() {
  // The confirmation is created on the first Escape and kept for later ones. If the prefab is
  // missing, the early return leaves _isQuitOpen false, so links still work and the next Escape
  // tries again.
  if (!_quitConfirmationPopup) {
    const auto source = PopupController::GetPrefab<ConfirmationPopup>(PopupType::QuitConfirmation);
    if (!source) return Log::Error("[LegalTermsPopup] There is no quit confirmation to ask with");
    _quitConfirmationPopup = Instantiate(*source, {.parent = &node()});
  }
  _quitConfirmationPopup->Show([this](bool didAgree) {
    Log::Info("Shown");
    // Cleared for either answer, so a player who stays can use the links and Escape again.
    _isQuitOpen = false;
    QuitButton::OnQuitChoice(didAgree);
  });
  _isQuitOpen = true;
}

void LegalTermsPopup::OnLinkSelection(std::string_view linkID) {
  if (_isQuitOpen) return;
  if (linkID == LINK_PRIVACY_POLICY) OpenPrivacyPolicy();
  if (linkID == LINK_TOS) OpenTOS();
}

void LegalTermsPopup::OpenPrivacyPolicy() const { Device::OpenAddress(privacyPolicyURL); }

void LegalTermsPopup::OpenTOS() const { Device::OpenAddress(tosURL); }

void LegalTermsPopup::OnRejectButtonPressed() { Application::Quit(); }

}  // namespace sv
