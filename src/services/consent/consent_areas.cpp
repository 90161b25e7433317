/*
 * Asks the player for a yes or no and keeps it in the preferences. Both areas go through
 * ShowPopupWithResult, but LegalTerms calls it only while consent is lacking, and PersonalizedAds
 * reports to the tracker before and after it.
 */
#include "services/consent/consent_areas.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "services/consent/user_consent_settings.h"
#include "services/consent/user_consent_tracker.h"

namespace sv {

bool AConsentArea::consent() {
  // Only a stored 1 means yes. Once cached, the value changes through SetConsent alone.
  if (!m_cachedConsent) m_cachedConsent = Prefs::GetInt(playerPrefsKey(), defaultConsent()) == 1;
  return *m_cachedConsent;
}

void AConsentArea::SetConsent(bool consent) {
  Prefs::SetInt(playerPrefsKey(), consent);
  m_cachedConsent = consent;
}

Task<EConsent> AConsentArea::ShowPopupWithResult() {
  if (!settings.m_canvas || !m_popup) throw std::runtime_error(fmt::format("{} has no popup to show", logName()));
  onOpen.Raise();
  const Ref<Node> canvas = Instantiate(*settings.m_canvas);
  canvas->SetName("User Consent Canvas");
  const EConsent answer = co_await Instantiate(*m_popup, {.parent = canvas.get()}).WaitUntilClosed();
  // After `CANCEL` the earlier answer stands, both stored and cached.
  if (answer != EConsent::CANCEL) SetConsent(answer == EConsent::ACCEPT);
  // The canvas may have been destroyed during the wait.
  if (canvas) {
    // Destruction comes after drawing, and a popup that answers itself should never be seen.
    canvas->SetActive(false);
    Destroy(*canvas);
  }
  onClose.Raise();
  co_return answer;
}

LegalTerms::LegalTerms(UserConsentSettings& settings) : AConsentArea(settings, settings.m_legalTermsPopup) {}

Task<> LegalTerms::ShowPopupAsync() {
  if (!consent()) co_await ShowPopupWithResult();
}

PersonalizedAds::PersonalizedAds(UserConsentSettings& settings)
    : AConsentArea(settings, settings.m_personalizedAdsPopup) {}

Task<> PersonalizedAds::ShowPopupAsync() {
  settings.m_tracker->OnAdsPersonalizationPopupShown();
  const EConsent answer = co_await ShowPopupWithResult();
  // Reached for `CANCEL` as well, which is sent as "cancel".
  settings.m_tracker->OnAdsPersonalizationButtonPressed(ToLower(EnumName(answer)));
}

}  // namespace sv
