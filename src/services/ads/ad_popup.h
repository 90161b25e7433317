#pragma once

#include <string>

#include "engine/base/color.h"
#include "ui/popups/base_popup.h"

namespace sv {

class Button;
class Image;
class Label;

/// A popup with an ad button. Each grant starts a cooldown for its placement, kept in the save, during which the
/// button is grey and counts down; then it offers the ad again.
class AdPopup : public BasePopup {
 public:
  static constexpr std::string_view AD_TIMER_PREFIX_KEY = "AD_TIMER_PREFIX_";

  void Describe(Fields& fields) override;
  void Update() override;

  /// Names the cooldown.
  virtual std::string adTimerPlacement() const = 0;
  /// Names the ad request.
  virtual std::string adPlacement() const = 0;
  /// Starts the cooldown, whatever the outcome.
  virtual void OnAdComplete(bool success);
  virtual void OnFinishAdTimer() {}

  /// Shows the state that matches the stored cooldown.
  void SetupAdButton();
  /// Grants at once, unless a cooldown is shown.
  void WatchAd();
  /// The button shows it at the next `SetupAdButton`.
  void StartTimer();
  void FinishTimer();

  /// Seconds left of the cooldown that is shown.
  int remainingSeconds() const;
  int timerStartTime() const { return _timerStartTime; }

 protected:
  /// Sets a text that the opener chose, in place of any authored identifier.
  static void SetChosenText(Label& label, std::string_view text);
  /// True from a grant until the popup closes; the input blocker covers the buttons meanwhile.
  virtual bool isGranting() const { return false; }
  std::string timerKey() const { return std::string(AD_TIMER_PREFIX_KEY) + adTimerPlacement(); }
  void SetButtonState(bool enabled);
  /// Stops counting down on screen, so that the end of the cooldown no longer wakes the button; the stored start stays.
  void StopShownTimer() { _timerStartTime = -1; }

  Color enabledColor{1, 1, 1, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 1};
  Ref<Image> adIcon;
  Ref<Image> timerFillIcon;
  Ref<Label> timerText;
  Ref<Label> partialText;
  Ref<Label> fullText;
  Ref<Button> adButton;

 private:
  int _timerStartTime = -1;
};

}  // namespace sv
