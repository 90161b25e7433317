#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/popups/base_popup.h"
#include "ui/popups/i_simple_popup.h"

namespace sv {

class IAPOfferButton;
class IntVariable;
class ScrollView;
class StringVariable;

/// A page of the store: a scroll view of offer rows.
class IAPPopupPage : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Brings the first row that carries the offer (hidden ones too) to the middle of the view, as far as the scroll
  /// allows, on the next frame. An unknown offer leaves the scroll where it is.
  void SetIAP(const std::string& gameItemID);
  /// The offer's row, if the page has one.
  IAPOfferButton* FindOffer(const std::string& gameItemID) const;
  /// Puts the row's centre in the view's middle, clamped to the ends of the scroll.
  void CentreOn(const IAPOfferButton& offer);

  std::string analyticsPageID;
  Ref<ScrollView> scrollRect;
};

/// The active starter pack: one authored offer that runs out a day after the hub first opened.
class StarterPack {
 public:
  static constexpr int LIFETIME_SECONDS = 24 * 60 * 60;
  static std::string activeId(const std::shared_ptr<StringVariable>& id);
  /// On the device's clock; -1 before the hub has ever opened.
  static int expiryTime();
  static int secondsLeft();
};

/// The store: starter packs, gem packs, boosters and free gems, then the shards.
class IAPPopup : public BasePopup, public ISimplePopup {
 public:
  /// Where a shortage of gems opens the store.
  static constexpr std::string_view GEM_PACKS_ID = "gemspack1";

  void Describe(Fields& fields) override;

  void Show() override { Show("", nullptr); }
  void Show(const std::string& gameItemID, std::function<void()> onClose);
  /// A given `onClose` replaces one already held, which is logged.
  void Hide(std::function<void()> onClose = nullptr);
  void HideAll();

  Ref<IAPPopupPage> page() const { return mainPage; }

 private:
  Ref<Node> backButton;
  Ref<IAPPopupPage> mainPage;
  Ref<Node> starter24HPack, starter24HPack2, starter24HPack3, permaBooster, coinDoubler, freeGems;
  std::vector<Ref<Node>> gemButtons;
  std::shared_ptr<IntVariable> freeGemsEnabled;
  std::shared_ptr<StringVariable> activeStarterPack;
};

}  // namespace sv
