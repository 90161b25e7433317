/*
 * Fills and opens the store popup, scrolls its page to an offer and works out how long the starter
 * pack has left. Show turns the rows on or off before it opens the popup, because the count of
 * showings that follows looks only at active rows. Scrolling to an offer waits for the next frame
 * and then centres the row in the content's own units. The starter pack's expiry is derived on
 * each call from the saved time of the hub's first opening.
 */
#include "services/store/iap_popup.h"

#include <algorithm>

#include "core/save/save_controller.h"
#include "core/startup/build_info.h"
#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "map/saga_map_screen.h"
#include "services/store/iap_offer_button.h"

namespace sv {

SV_COMPONENT(IAPPopupPage);
SV_COMPONENT(IAPPopup);

void IAPPopupPage::Describe(Fields& fields) {
  fields("analyticsPageID", analyticsPageID);
  fields("scrollRect", scrollRect);
}

IAPOfferButton* IAPPopupPage::FindOffer(const std::string& gameItemID) const {
  for (IAPOfferButton* offer : node().GetComponentsInChildren<IAPOfferButton>(Include::Inactive)) {
    // An offer without a container gives nothing to scroll to, so it is passed over, and a later
    // one with the same id can still be found.
    if (offer->gameItemID == gameItemID && offer->container) return offer;
  }
  return nullptr;
}

void IAPPopupPage::SetIAP(const std::string& gameItemID) {
  if (!scrollRect) return;
  IAPOfferButton* found = FindOffer(gameItemID);
  if (!found) return Log::Warning("[IAPPopupPage] No offer {} to scroll to.", gameItemID);
  Ref<IAPOfferButton> offer(found);
  // Both refs are passed as parameters and not captured: a coroutine keeps its parameters, while
  // the captures would go with the lambda at the end of this statement. They are tested after the
  // wait, as either object may be gone by then.
  StartRoutine([](Ref<IAPPopupPage> page, Ref<IAPOfferButton> target) -> Routine {
    co_await NextFrame();
    if (page && target) page->CentreOn(*target);
  }(this, offer));
}

void IAPPopupPage::CentreOn(const IAPOfferButton& offer) {
  if (!scrollRect || !offer.container) return;
  ScrollView& scroll = *scrollRect;
  scroll.SetNormalizedPosition(scroll.normalizedPosition());  // settles the layout
  // In the content's own units, as the popup may still be growing: the row is a child of the content.
  const RectTransform& viewport = scroll.viewport();
  const RectTransform& content = scroll.content();
  const RectTransform& row = *offer.container;
  // The position read below is relative to the row's parent, so the sums hold only for a direct
  // child of the content.
  if (row.node().parent() != &content.node()) {
    return Log::Error("[IAPPopupPage] The row of {} is not in the page's content.", offer.gameItemID);
  }
  const Vec2 rowCentre = row.transform().localPosition() + row.rect().center();
  if (scroll.isHorizontal()) {
    const float range = content.width() - viewport.width();
    if (range <= 0) return;
    // The distance from the content's left edge to the view's left edge once the row is centred.
    // With a content 1000 wide from x 0, a view of 400 and a row centred at 500, left is 300 of a
    // range of 600, so the position is 0.5. A row centred at 100 gives -100, which is clamped to
    // 0.
    const float left = rowCentre.x - content.rect().min.x - viewport.width() / 2;
    scroll.SetNormalizedPosition(std::clamp(left / range, 0.f, 1.f));
  } else {
    const float range = content.height() - viewport.height();
    if (range <= 0) return;
    // Measured downwards from the top, while the scroll position is 1 at the top, hence the
    // reversal. With a height of 1000, a top at y 0, a view of 400 and a row centred at -300, top
    // is 100 of 600 and the position about 0.83.
    const float top = content.rect().max.y - rowCentre.y - viewport.height() / 2;
    scroll.SetNormalizedPosition(1 - std::clamp(top / range, 0.f, 1.f));
  }
  scroll.StopMovement();
}

std::string StarterPack::activeId(const std::shared_ptr<StringVariable>& id) { return id ? id->Value() : ""; }

int StarterPack::expiryTime() {
  if (!SaveController::HasKey(SagaMapScreen::HUB_FIRST_OPEN_TIME_KEY)) return -1;
  return SaveController::GetInt(SagaMapScreen::HUB_FIRST_OPEN_TIME_KEY) + LIFETIME_SECONDS;
}

// Before the hub has opened the whole day is left, 86400. Afterwards the result goes below 0 once
// the day is over: a first opening at 1000 expires at 87400, so at 87500 it is -100.
int StarterPack::secondsLeft() {
  const int expiry = expiryTime();
  if (expiry < 0) return LIFETIME_SECONDS;
  return expiry - static_cast<int>(Time::epochSeconds());
}

void IAPPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("backButton", backButton);
  fields("mainPage", mainPage);
  fields("starter24HPack", starter24HPack);
  fields("starter24HPack2", starter24HPack2);
  fields("starter24HPack3", starter24HPack3);
  fields("permaBooster", permaBooster);
  fields("coinDoubler", coinDoubler);
  fields("freeGems", freeGems);
  fields("gemButtons", gemButtons);
  fields("freeGemsEnabled", freeGemsEnabled);
  fields("activeStarterPack", activeStarterPack);
}

void IAPPopup::Show(const std::string& gameItemID, std::function<void()> onClose) {
  if (!BuildInfo::info().iapPopupEnabled) {
    node().SetActive(false);
    // The caller's callback still runs when the store is disabled, so whatever waits for the
    // closing can go on.
    if (onClose) onClose();
    return;
  }
  _onClose = std::move(onClose);
  for (const Ref<Node>& row : {starter24HPack, starter24HPack2, starter24HPack3}) {
    if (row) row->SetActive(false);
  }
  const std::string starter = StarterPack::activeId(activeStarterPack);
  // An id that matches neither of the two named types, an empty one included, falls back to the
  // first pack.
  const Ref<Node>& shownStarter = starter == "24hourpack_type2"   ? starter24HPack2
                                  : starter == "24hourpack_type3" ? starter24HPack3
                                                                  : starter24HPack;
  if (shownStarter) shownStarter->SetActive(true);
  const bool shopCore = BuildInfo::info().shopCoreEnabled;
  for (const Ref<Node>& row : gemButtons) {
    if (row) row->SetActive(shopCore);
  }
  if (permaBooster) permaBooster->SetActive(shopCore);
  if (coinDoubler) coinDoubler->SetActive(shopCore);
  if (freeGems) freeGems->SetActive(freeGemsEnabled && freeGemsEnabled->Value() != 0);
  OpenPopup("shop_main");
  if (mainPage) {
    // Only the rows on show: the starter packs that are not the active one stay hidden, and are not counted.
    for (IAPOfferButton* offer : mainPage->node().GetComponentsInChildren<IAPOfferButton>()) {
      if (offer->isDiscounted || offer->isStarterPack()) offer->CountShown();
    }
  }
  if (!gameItemID.empty()) {
    if (mainPage) mainPage->SetIAP(gameItemID);
  } else if (mainPage && mainPage->scrollRect) {
    // Without an offer to go to, the content returns to its origin, and leftover scrolling is
    // stopped so that it does not drift away.
    mainPage->scrollRect->content().SetAnchoredPosition({0, 0});
    mainPage->scrollRect->StopMovement();
  }
}

void IAPPopup::Hide(std::function<void()> onClose) {
  // A null callback keeps the one that Show stored.
  if (onClose) {
    if (_onClose) Log::Error("[IAPPopup] _onClose was replaced. This shouldn't happen!");
    _onClose = std::move(onClose);
  }
  ClosePopup();
}

// Turns off the page alone; the popup is not closed here and the held callback is not called.
void IAPPopup::HideAll() {
  if (mainPage) mainPage->node().SetActive(false);
}

}  // namespace sv
