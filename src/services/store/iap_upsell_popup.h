#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/buttons/base_button.h"
#include "ui/popups/base_popup.h"

namespace sv {

class IAPOfferButton;
class Label;
class LocalizationVariable;
class StringVariable;

/// What the single-offer popup shows of one offer: its art, texts and offer entry. The default one can stand for any
/// offer that no other item shows.
class IAPUpsellItem : public Component {
 public:
  void Describe(Fields& fields) override;

  IAPOfferButton* offer() const;
  bool CanShow(const std::string& gameItemID) const { return showsAnyOffer && !gameItemID.empty(); }
  void SetOffer(const std::string& gameItemID);

 private:
  bool showsAnyOffer = false;
};

/// One offer on its own, with the time it has left when it runs out.
class IAPUpsellPopup : public BasePopup {
 public:
  static constexpr std::string_view UPSELL_LIFETIME_TIMES_SHOWN_KEY = "UPSELL_LIFETIME_TIMES_SHOWN";
  /// The chest key's offer.
  static constexpr std::string_view KEY_ID = "chestkey";

  void Describe(Fields& fields) override;
  void Update() override;
  void OnHideAnimationComplete() override;

  void Show(const std::string& gameItemID, const std::string& title, std::function<void()> onClose);
  /// A negative `expiryTime` reads as soon.
  void ShowWithExpiry(const std::string& gameItemID, int expiryTime, std::function<void()> onClose);
  void Hide();

  IAPOfferButton* activeButton() const;
  bool isGalaxyWeapon() const { return _isGalaxyWeapon; }

 private:
  void Open(const std::string& gameItemID, const std::string& title, int expiryTime, bool hasExpiry,
            std::function<void()> onClose);
  void UpdateDisplay();
  void UpdateExpiry();

  Ref<Label> _titleText, expiryText;
  /// What frames `expiryText`, shown and hidden with it.
  Ref<Node> expiryPanel;
  std::shared_ptr<LocalizationVariable> timeLeftLocVariable;
  std::vector<Ref<IAPUpsellItem>> items;
  Ref<IAPUpsellItem> defaultItem;
  bool _hasExpiry = false;
  int _expiryTime = -1;
  std::string _gameItemID;
  Ref<IAPOfferButton> _activeButton;
  bool _isGalaxyWeapon = false;
};

/// Opens one offer on its own.
class IAPUpsellButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

  std::string gameItemID;
};

/// The starter pack's button on the hub, counting down its day.
class Starter24HPackButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  /// Steps aside for good once the pack has run out.
  void Start() override;
  void Update() override;
  void OnClick() override;

  /// "1:02:05", or "Time's Up!" once the time is gone.
  static std::string TimeText(int secondsLeft);

 private:
  Ref<Label> _timeText;
  std::shared_ptr<StringVariable> activeStarterPack;
};

}  // namespace sv
