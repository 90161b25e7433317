#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class Button;

/// Asks for a rewarded ad, or without `showRewardAd` an interstitial one, as any placement would.
class PlayAdDebugButton : public BaseButton {
 public:
  static constexpr std::string_view PLACEMENT = "debug";

  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  bool showRewardAd = true;
};

/// Opens the ad mediation's debugger. It can be pressed only once the mediation is ready.
class ShowMediationDebuggerButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnClick() override;

 private:
  Ref<Button> _button;
};

}  // namespace sv
