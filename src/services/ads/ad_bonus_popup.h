#pragma once

#include <functional>
#include <string>

#include "services/ads/ad_popup.h"

namespace sv {

class ParticleSystem;

/// Offers a bonus for an ad, or for free, then closes itself and tells its opener whether it was taken.
class AdBonusPopup : public AdPopup {
 public:
  void Describe(Fields& fields) override;

  /// A null `title` keeps the authored one.
  void Show(const std::string* title, std::string_view bonusString, std::string_view adPlacement,
            std::string_view screenPlacement, bool isFree, std::function<void(bool)> onCloseWithAd,
            std::function<void()> onClose);
  void FreeButton() { OnAdComplete(true); }
  void OnAdComplete(bool success) override;
  void DelayThenHide(float delay);
  void Hide() { ClosePopup(); }
  void OnHideAnimationComplete() override;

  std::string adTimerPlacement() const override { return _adPlacement; }
  std::string adPlacement() const override { return _adPlacement; }
  bool didWatchAd() const { return _didWatchAd; }

 protected:
  bool isGranting() const override { return _isGranted; }

 private:
  Routine HideLater(float delay);

  Ref<Image> inputBlocker;
  Ref<ParticleSystem> particles;
  Ref<Label> titleText;
  Ref<Label> text;
  Ref<Label> freeText;
  std::string freePrefix;
  Ref<Node> closeButton;
  Ref<Node> freeButton;

  std::function<void(bool)> _onCloseWithAd;
  bool _didWatchAd = false;
  bool _isGranted = false;
  std::string _adPlacement;
};

}  // namespace sv
