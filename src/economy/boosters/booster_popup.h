#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/popups/base_popup.h"

namespace sv {

class Button;
class CanvasGroup;
class Image;
class IntVariable;
class Label;
class RectTransform;

/// The roulette before a run: three slots light up in turn until a spin picks one, which is then revealed and the
/// popup closes into the run. The first spin ever is free and gives the damage doubler; later ones cost coins or gems.
class BoosterPopup : public BasePopup {
 public:
  static constexpr std::string_view HAS_USED_FIRST_BOOSTER_KEY = "HAS_USED_FIRST_BOOSTER";
  static constexpr int NUM_CHOICES = 3;
  static constexpr float STEP_SECONDS = 0.1f;

  /// One slot of the strip; slot i stands for booster i + 1.
  struct BoosterDisplay {
    void Describe(Fields& fields);

    Ref<Node> container;
    Ref<Node> selection;
    Ref<CanvasGroup> group;
    Ref<Label> title;
  };

  void Describe(Fields& fields) override;
  /// One display for each slot.
  void Validate() override;
  void Update() override;

  /// `onClose` runs once the popup has closed, with or without a booster.
  void Show(std::function<void()> onClose);
  void SpendGems();
  void SpendCoins();
  void FreeSpin();
  /// Closes without a spin.
  void Hide();
  void Highlight(int index);

  /// How many more highlights the stop takes, from slot `current` and with `laps` drawn from 5 to 12, so that the
  /// last one lands on `stop`.
  static int NumStopSteps(int laps, int stop, int current);

  int gemCost() const;
  int coinCost() const;
  /// -1 until a spin picks a slot.
  int stopIndex() const { return _stopIndex; }

 private:
  void GiveRandomBooster();
  Routine Roulette();

  Ref<Image> inputBlocker;
  std::vector<BoosterDisplay> displays;
  std::shared_ptr<IntVariable> _gemCost;
  std::shared_ptr<IntVariable> _coinCost;
  Ref<RectTransform> container;
  Ref<Node> randomizationContainer;
  Ref<Image> continueFill;
  int countdownDuration = 3;
  float _countdownLeft = 0;
  Ref<Button> coinButton;
  Ref<Node> gemButton;
  Ref<Node> freeSpinButton;
  Ref<Button> continueButton;
  Ref<Node> descriptionContainer;
  Ref<Node> descriptionTarget;
  Ref<Label> descriptionText;
  int _stopIndex = -1;
};

}  // namespace sv
