#pragma once

#include <vector>

#include "ui/buttons/base_button.h"
#include "ui/popups/modal_popup.h"

namespace sv {

class Label;
class TutorialConditions;

/// The hub's button that doubles a run's coins for a while: free the first time, after its lesson, and for a rewarded
/// ad from then on. While the doubler runs it counts down, and a tap explains it.
class TimedCoinDoublerButton : public BaseButton {
 public:
  enum class State { None, NotStarted, Active };

  static constexpr std::string_view AD_PLACEMENT = "HUB_TIMEDDOUBLER";

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnClick() override;

  /// Ends a period that is over, and shows what the button offers now.
  void CheckState();
  /// Shows the lesson first: its pages set its key as they close, so that the next tap starts the doubler.
  void TryStartTimer();
  void ShowAdOrStartTimer();
  void StartTimer();

  State state() const { return _state; }

 private:
  void OnRewardAdSuccess();
  void OnRewardAdFail();
  void UnsubscribeFromAds();

  /// The pages that a tap shows while the doubler runs.
  std::vector<ModalPopup::PopupInfo> _clickInfo;
  Ref<Label> _timerText;
  Ref<Node> _violator;
  Ref<Node> _adIcon;
  Ref<TutorialConditions> _tutorial;
  State _state = State::None;
  bool _isInitialized = false;
  bool _isFree = false;
};

}  // namespace sv
