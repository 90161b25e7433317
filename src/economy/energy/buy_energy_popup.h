#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/ad_popup.h"

namespace sv {

class IntVariable;

/// Offers energy for an ad or for gems, and tells its opener whether the player got any.
class BuyEnergyPopup : public AdPopup {
 public:
  static constexpr std::string_view AD_TIMER_KEY = "AD_TIMER_PREFIX_BUY_ENERGY";

  void Describe(Fields& fields) override;

  void Show(std::string_view title, bool showAd, bool showGem, std::function<void(bool)> onCloseBuy);
  void BuyWithGems();
  void Hide() { ClosePopup(); }
  void DelayThenHide(float delay);

  void OnHideAnimationComplete() override;
  std::string adTimerPlacement() const override { return "buy_energy"; }
  std::string adPlacement() const override { return "buy_energy"; }
  void OnAdComplete(bool success) override;

  int gemCost() const;
  int energyForGems() const;
  int energyForAd() const;

 protected:
  bool isGranting() const override { return _didBuyEnergy; }

 private:
  Routine HideLater(float delay);
  /// Its text with room in the pool, or another identifier's.
  void SetFullText(std::optional<std::string_view> identifier);

  Ref<Image> inputBlocker;
  Ref<Label> titleText;
  Ref<Node> adContainer;
  std::shared_ptr<IntVariable> _energyForAd;
  Ref<Label> adEnergyText;
  Ref<Node> gemContainer;
  std::shared_ptr<IntVariable> _energyForGems;
  Ref<Label> gemEnergyText;
  std::shared_ptr<IntVariable> _gemCost;
  Ref<Label> gemCostText;
  Ref<Button> gemButton;

  bool _didBuyEnergy = false;
  std::function<void(bool)> _onCloseBuy;
  /// What the ad block's full text says when the pool has room.
  std::optional<std::string> _fullTextWithRoom;
  std::optional<std::string> _fullTextIdentifier;
};

}  // namespace sv
