/*
 * Opens the store from its buttons and decides which badges StoreButton wears. The free gems badge
 * is worked out again on each update, while the other is decided when the button is enabled, and
 * only if the free gems badge is off. A press hides the second badge and sets a session flag that
 * keeps it off when a button is enabled later.
 */
#include "services/store/store_button.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/base/global.h"
#include "engine/prelude.h"
#include "gamedata/backend/time_controller.h"
#include "services/ads/gem_ad_button.h"
#include "services/store/iap_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(StoreButton);
SV_COMPONENT(IAPPopupButton);

namespace {

// Held globally and not in the button, so the flag outlives a button that is destroyed and made
// again.
struct StoreSession {
  bool hasHiddenViolatorThisSession = false;
};

void OpenStore(const std::string& gameItemID) {
  const auto popups = PopupController::instance();
  const auto store = popups ? popups->iapPopup() : nullptr;
  if (!store) return Log::Error("[StoreButton] No store to open.");
  store->Show(gameItemID, nullptr);
}

}  // namespace

void StoreButton::Describe(Fields& fields) {
  fields("gameItemID", gameItemID);
  fields("freeViolator", freeViolator);
  fields("freeGemsEnabled", freeGemsEnabled);
  fields("violator", violator);
  fields("storeShowSessionNumber", storeShowSessionNumber);
  fields("storeShowSessionInterval", storeShowSessionInterval);
  fields("violatorShowOffset", violatorShowOffset);
  BaseButton::Describe(fields);
}

bool StoreButton::SessionRuleHolds(int session, int first, int offset, int interval) {
  const int d = session - first - offset;
  // With first 3, offset 1 and interval 3, session 4 gives 0 and session 7 gives 3, so both hold,
  // while session 5 gives 1 and does not. An interval of 0 leaves the single session and must be
  // tested first, as the remainder would divide by zero.
  return d == 0 || (interval != 0 && d % interval == 0);
}

bool StoreButton::CheckFreeGemsViolator() {
  if (!freeViolator) return false;
  // A wait of exactly 0 does not show the badge yet; it has to be below 0.
  const bool show = freeGemsEnabled && freeGemsEnabled->Value() != 0 && TimeController::GetEpochTime() >= 0 &&
                    GemAdButton::ComputeTimeToFreeGems() < 0;
  freeViolator->SetActive(show);
  return show;
}

void StoreButton::OnEnable() {
  BaseButton::OnEnable();
  if (CheckFreeGemsViolator() || !violator) return;
  const bool rule =
      SessionRuleHolds(StateController::sessionCount(), storeShowSessionNumber ? storeShowSessionNumber->Value() : 0,
                       violatorShowOffset, storeShowSessionInterval ? storeShowSessionInterval->Value() : 0);
  violator->SetActive(!Global<StoreSession>().hasHiddenViolatorThisSession && rule);
}

void StoreButton::Update() { CheckFreeGemsViolator(); }

void StoreButton::OnClick() {
  BaseButton::OnClick();
  OpenStore(gameItemID);
  if (violator) violator->SetActive(false);
  Global<StoreSession>().hasHiddenViolatorThisSession = true;
}

void IAPPopupButton::OnClick() {
  BaseButton::OnClick();
  OpenStore("");
}

}  // namespace sv
