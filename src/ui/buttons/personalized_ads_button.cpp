/*
 * A click starts a coroutine that shows the consent popup, so the base class's redraw on the click
 * may come before the answer.
 */
#include "ui/buttons/personalized_ads_button.h"

#include "engine/prelude.h"
#include "services/consent/user_consent_module.h"

namespace sv {

SV_COMPONENT(PersonalizedAdsButton);

bool PersonalizedAdsButton::isEnabled() const { return UserConsentModule::personalizedAds().consent(); }

void PersonalizedAdsButton::OnClick() {
  StartRoutine(Ask());
  SettingsToggleButton::OnClick();
}

Routine PersonalizedAdsButton::Ask() {
  try {
    co_await UserConsentModule::personalizedAds().ShowPopupAsync();
  } catch (const std::exception& error) {
    Log::Error("[PersonalizedAdsButton] The popup failed: {}", error.what());
  }
  // Runs after a failure too, and shows what `consent()` gives by then.
  UpdateDisplay();
}

}  // namespace sv
