#pragma once

#include <string>

#include "services/consent/a_user_consent_popup.h"

namespace sv {

class ConfirmationPopup;
class Label;
class RichTextLinkHandler;

/// The terms of service and the privacy policy. It accepts them the moment it is made, so the first start never waits.
class LegalTermsPopup : public AUserConsentPopup {
 public:
  static constexpr std::string_view LINK_PRIVACY_POLICY = "PrivacyPolicy";
  static constexpr std::string_view LINK_TOS = "TOSLink";

  void Describe(Fields& fields) override;
  void OnCreate() override { Close(EConsent::ACCEPT); }
  void Start() override;
  void Update() override;

  void OnLinkSelection(std::string_view linkID);
  void OpenPrivacyPolicy() const;
  void OpenTOS() const;
  void OnAcceptButtonPressed() { Close(EConsent::ACCEPT); }
  void OnRejectButtonPressed();

 private:
  void AskToQuit();

  std::string tosURL, privacyPolicyURL;
  Ref<RichTextLinkHandler> textEventHandler;
  /// Optional.
  Ref<Label> _bodyText;
  Ref<ConfirmationPopup> _quitConfirmationPopup;
  bool _isQuitOpen = false;
};

}  // namespace sv
