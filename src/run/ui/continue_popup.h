#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "run/continue_type.h"
#include "ui/popups/base_popup.h"

namespace sv {

class Button;
class Image;
class IntVariable;
class Label;
class RectTransform;

/// Offers a dead boulder another go, for free with the booster or for coins or gems, while a countdown runs. The
/// first answer is final: a continue cannot be undone by a late decline, nor paid twice.
class ContinuePopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  /// `numContinueRepeats` is not used.
  void Show(ContinueType type, int numContinues, int numContinueRepeats, std::function<void(int)> onContinue,
            std::function<void()> onCancel, std::function<void()> onClose);

  void TryContinueByCoins();
  /// With gems, or for free with the booster.
  void TryContinue();
  void CancelContinue();

  ContinueType type() const { return _type; }
  int gemCost() const { return _gemCost; }
  int coinCost() const { return _coinCost; }
  float countdown() const { return _countdown; }

 private:
  void ShowCurrencyView(int index);
  void ResetCounter();
  void OnContinueSuccess(std::string_view reason, int cost);
  bool IsAnswered() const { return _isAnswered || !isOpen(); }

  Ref<Node> _gemsDisplay;
  Ref<Label> fullText;
  Ref<Label> _coinText;
  Ref<Node> _coinButton;
  std::vector<std::shared_ptr<IntVariable>> _continueGemsCost;
  std::vector<std::shared_ptr<IntVariable>> _continueCoinsCost;
  Ref<Label> _counterText;
  Ref<Image> _counterFill;
  int _countdownDuration = 5;
  Ref<Node> _countdownContainer;
  Ref<Node> _boulderImage;

  float _countdown = 0;
  bool _isCountingDown = false;
  ContinueType _type = ContinueType::None;
  int _gemCost = 0;
  int _coinCost = 0;
  int _numContinues = 0;
  bool _isAnswered = false;
  std::function<void(int)> _onContinue;
  std::function<void()> _onCancel;
};

}  // namespace sv
