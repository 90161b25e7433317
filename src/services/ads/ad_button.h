#pragma once

#include <functional>
#include <string>

#include "ui/buttons/base_button.h"

namespace sv {

class Image;
class Label;

/// A button that grants for one ad placement, then rests for the ads controller's cooldown, kept in the save. The
/// cooldown shows from the next `SetupButton` on.
class AdButton : public BaseButton {
 public:
  static constexpr std::string_view AD_TIMER_PREFIX_KEY = "AD_TIMER_PREFIX_";

  void Describe(Fields& fields) override;
  void Update() override;
  void OnClick() override;

  void SetupButton();
  void WatchAd();
  void OnAdWatch(bool success);
  void StartTimer();
  void FinishTimer();
  virtual void OnAdComplete(bool /*success*/) {}

  int remainingSeconds() const;
  int timerStartTime() const { return _timerStartTime; }

  std::function<void(bool)> toCallOnAction;

 protected:
  std::string timerKey() const { return std::string(AD_TIMER_PREFIX_KEY) + adTimerPlacement; }

  std::string withIconLocId;
  std::string withoutIconLocId;
  Ref<Label> partialText;
  Ref<Label> fullText;
  Ref<Image> adIcon;
  Ref<Image> timerFillIcon;
  Ref<Label> timerText;
  std::string adPlacement;
  std::string adTimerPlacement;

 private:
  int _timerStartTime = -1;
};

}  // namespace sv
