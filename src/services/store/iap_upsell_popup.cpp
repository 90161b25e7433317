/*
 * Shows a single offer in a popup of its own and runs the buttons that open it. Both ways of
 * showing go through Open, which stores the offer and its expiry, picks the item to display,
 * writes the time left and then opens the popup. An offer that no authored item carries can be put
 * on the default item, which marks it as a galaxy weapon and changes what is counted and reported.
 * The buttons reach the popup through OpenUpsell, and the starter pack's button takes its id and
 * times from StarterPack.
 */
#include "services/store/iap_upsell_popup.h"

#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "gamedata/backend/time_helper.h"
#include "services/analytics/analytics_controller.h"
#include "services/store/iap_offer_button.h"
#include "services/store/iap_popup.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(IAPUpsellItem);
SV_COMPONENT(IAPUpsellPopup);
SV_COMPONENT(IAPUpsellButton);
SV_COMPONENT(Starter24HPackButton);

namespace {

void OpenUpsell(const std::string& gameItemID, int expiryTime) {
  const auto popups = PopupController::instance();
  const auto upsell = popups ? popups->iapUpsellPopup() : nullptr;
  if (!upsell) return Log::Error("[IAPUpsellPopup] No popup to show {} in.", gameItemID);
  upsell->ShowWithExpiry(gameItemID, expiryTime, nullptr);
}

}  // namespace

void IAPUpsellItem::Describe(Fields& fields) { fields("showsAnyOffer", showsAnyOffer); }

IAPOfferButton* IAPUpsellItem::offer() const {
  // Inactive children are searched too, because UpdateDisplay switches items off and must still
  // find their offers the next time.
  return node().GetComponentInChildren<IAPOfferButton>(Include::Inactive);
}

void IAPUpsellItem::SetOffer(const std::string& gameItemID) {
  if (IAPOfferButton* button = offer()) button->gameItemID = gameItemID;
}

void IAPUpsellPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("_titleText", _titleText);
  fields("expiryText", expiryText);
  fields("expiryPanel", expiryPanel);
  fields("timeLeftLocVariable", timeLeftLocVariable);
  fields("items", items);
  fields("defaultItem", defaultItem);
  fields.Action("Hide", [this] { Hide(); });
}

IAPOfferButton* IAPUpsellPopup::activeButton() const { return _activeButton.get(); }

void IAPUpsellPopup::Show(const std::string& gameItemID, const std::string& title, std::function<void()> onClose) {
  Open(gameItemID, title, -1, false, std::move(onClose));
  // Must follow Open, which settles whether the offer is on the default item; such an offer is
  // left out of this lifetime count.
  if (!_isGalaxyWeapon) SaveController::SetAddInt(UPSELL_LIFETIME_TIMES_SHOWN_KEY, 1, 0, SaveLocation::LocalAndCloud);
}

void IAPUpsellPopup::ShowWithExpiry(const std::string& gameItemID, int expiryTime, std::function<void()> onClose) {
  Open(gameItemID, SVLocalization::GetTranslation("IAP_UPSELL_LIMITED_OFFER"), expiryTime, true, std::move(onClose));
}

void IAPUpsellPopup::Open(const std::string& gameItemID, const std::string& title, int expiryTime, bool hasExpiry,
                          std::function<void()> onClose) {
  _onClose = std::move(onClose);
  if (_titleText) _titleText->SetText(title);
  _expiryTime = expiryTime;
  _hasExpiry = hasExpiry;
  if (expiryText) expiryText->node().SetActive(hasExpiry);
  if (expiryPanel) expiryPanel->SetActive(hasExpiry);
  // The id and the expiry are stored before the two updates below, which read them from the
  // fields. The time text is thus in place before the popup opens.
  _gameItemID = gameItemID;
  UpdateDisplay();
  UpdateExpiry();
  AnalyticsController::tracker().TrackIAPUpsellShown(gameItemID);
  OpenPopup("iap_upsell");
}

void IAPUpsellPopup::UpdateDisplay() {
  _activeButton = nullptr;
  _isGalaxyWeapon = false;
  for (const Ref<IAPUpsellItem>& item : items) {
    if (!item) continue;
    IAPOfferButton* offer = item->offer();
    // The first item with the id wins; a second one with the same id is hidden and not counted.
    const bool matches = offer && offer->gameItemID == _gameItemID && !_activeButton;
    if (matches) {
      _activeButton = offer;
      offer->CountShown();
    }
    item->node().SetActive(matches);
  }
  if (!defaultItem) return;
  const bool useDefault = !_activeButton && defaultItem->CanShow(_gameItemID);
  if (useDefault) {
    _isGalaxyWeapon = true;
    // The default item takes on the requested id before its offer becomes the active one. An empty
    // id never gets here, as CanShow refuses it.
    defaultItem->SetOffer(_gameItemID);
    _activeButton = defaultItem->offer();
  }
  defaultItem->node().SetActive(useDefault);
  if (!_activeButton) Log::Warning("[IAPUpsellPopup] No item shows {}.", _gameItemID);
}

void IAPUpsellPopup::Update() {
  if (_hasExpiry) UpdateExpiry();
}

void IAPUpsellPopup::UpdateExpiry() {
  if (!_hasExpiry || !expiryText) return;
  // Tested before the subtraction, since a negative expiry means that no time is known. Taken as a
  // time, -1 would come out as long past and read as expiring now.
  if (_expiryTime < 0) return expiryText->SetText(SVLocalization::GetTranslation("IAP_EXPIRING_SOON"));
  const int left = _expiryTime - static_cast<int>(Time::epochSeconds());
  // The last second still counts down: an expiry of 5000 leaves 0 at 5000 and shows a time, and
  // reads as expiring now from 5001.
  if (left < 0) return expiryText->SetText(SVLocalization::GetTranslation("IAP_EXPIRING_NOW"));
  if (timeLeftLocVariable) timeLeftLocVariable->SetValue(TimeHelper::GetHMSStringFromSecondsWithUnits(left));
  expiryText->SetText(SVLocalization::GetTranslation("IAP_TIME_LEFT"));
}

void IAPUpsellPopup::Hide() {
  // A galaxy weapon reports its closing here, while other offers report a cancel once the hiding
  // animation is complete.
  if (_isGalaxyWeapon) AnalyticsController::tracker().TrackGalaxyWeaponView("close", _gameItemID);
  ClosePopup();
}

void IAPUpsellPopup::OnHideAnimationComplete() {
  Log::Info("[IAPUpsellPopup] OnHideAnimationComplete: False");
  if (!_isGalaxyWeapon) AnalyticsController::tracker().TrackIAPUpsellCancel(_gameItemID);
  BasePopup::OnHideAnimationComplete();
}

void IAPUpsellButton::Describe(Fields& fields) {
  fields("gameItemID", gameItemID);
  BaseButton::Describe(fields);
}

void IAPUpsellButton::OnClick() {
  BaseButton::OnClick();
  // This button knows no expiry, so it passes -1 and the popup says that the offer expires soon.
  OpenUpsell(gameItemID, -1);
}

void Starter24HPackButton::Describe(Fields& fields) {
  fields("_timeText", _timeText);
  fields("activeStarterPack", activeStarterPack);
  BaseButton::Describe(fields);
}

std::string Starter24HPackButton::TimeText(int secondsLeft) {
  if (secondsLeft < 0) return "Time's Up!";
  return TimeHelper::GetHMSStringFromSeconds(secondsLeft, true, true);
}

void Starter24HPackButton::Start() {
  // Checked only at the start: if the pack runs out while the button is on show, the button stays
  // and its text changes to the one for no time left. Before the hub's first opening is saved a
  // full day is left, so the button stays.
  if (StarterPack::secondsLeft() < 0) node().SetActive(false);
}

void Starter24HPackButton::Update() {
  if (_timeText) _timeText->SetText(TimeText(StarterPack::secondsLeft()));
}

void Starter24HPackButton::OnClick() {
  BaseButton::OnClick();
  // The expiry is -1 until the hub's first opening is saved, which the popup shows as expiring
  // soon.
  OpenUpsell(StarterPack::activeId(activeStarterPack), StarterPack::expiryTime());
}

}  // namespace sv
