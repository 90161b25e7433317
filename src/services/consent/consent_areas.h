#pragma once

#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "services/consent/a_user_consent_popup.h"

namespace sv {

class UserConsentSettings;

/// A yes or no of the player's, asked through a popup and kept directly in the preferences.
class AConsentArea {
 public:
  virtual ~AConsentArea() = default;

  virtual std::string_view logName() const = 0;
  virtual bool defaultConsent() const = 0;
  std::string_view publicPlayerPrefsKey() const { return playerPrefsKey(); }

  /// The default until the player has answered. Reading it stores nothing.
  bool consent();
  void SetConsent(bool consent);
  void ResetConsent() { SetConsent(defaultConsent()); }

  virtual Task<> ShowPopupAsync() = 0;
  /// Shows the popup on a canvas of its own and stores the answer, unless that is `CANCEL`. It fails when the settings
  /// name no canvas or no popup.
  Task<EConsent> ShowPopupWithResult();

  Event<> onOpen;
  Event<> onClose;

 protected:
  AConsentArea(UserConsentSettings& settings, Ref<AUserConsentPopup> popup) : settings(settings), m_popup(popup) {}

  virtual std::string_view playerPrefsKey() const = 0;

  UserConsentSettings& settings;

 private:
  Ref<AUserConsentPopup> m_popup;
  std::optional<bool> m_cachedConsent;
};

class LegalTerms : public AConsentArea {
 public:
  /// The number is the version of the legal text: a new text gets a new key, and so asks again.
  static constexpr std::string_view KEY = "TOS_AND_PP_1_ACCEPTED";

  explicit LegalTerms(UserConsentSettings& settings);

  std::string_view logName() const override { return "Legal Terms"; }
  bool defaultConsent() const override { return false; }
  /// Shows nothing once they are accepted.
  Task<> ShowPopupAsync() override;

 protected:
  std::string_view playerPrefsKey() const override { return KEY; }
};

class PersonalizedAds : public AConsentArea {
 public:
  static constexpr std::string_view KEY = "ALLOW_PERSONALIZED_ADS_1";

  explicit PersonalizedAds(UserConsentSettings& settings);

  std::string_view logName() const override { return "Personalized Ads"; }
  bool defaultConsent() const override { return true; }
  /// Always shows, and reports to the tracker.
  Task<> ShowPopupAsync() override;

 protected:
  std::string_view playerPrefsKey() const override { return KEY; }
};

}  // namespace sv
