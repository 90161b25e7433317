#pragma once

#include "ui/popups/base_popup.h"

namespace sv {

class Label;

/// Asks the player to spend a number of gems. Nothing opens it yet.
class GemPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;
  void OnHideAnimationComplete() override;

  /// An empty `title` keeps the authored description. `onCloseWithSpend` hears the gems spent, or 0.
  void Show(std::string_view title, std::string_view spendText, int gemAmount, std::string_view screenPlacement,
            std::string_view gemsLackReason, std::function<void(int)> onCloseWithSpend,
            std::function<void()> onClose = {});
  void SpendGems();
  void Hide() { ClosePopup(); }

 private:
  Ref<Label> descText, buttonText;
  Ref<Node> closeButton, spendButton;
  std::function<void(int)> _onCloseWithSpend;
  int _gems = 0;
  bool _didSpendCoins = false;
  std::string _adPlacement;
  std::string _gemsLackReason;
};

}  // namespace sv
