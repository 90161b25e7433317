#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace sv {

/// A switch that each click flips. It shows its state by activating one of two nodes; either may be left out.
class Toggle : public Control, public ClickHandler {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnPointerClick(const PointerEvent& event) override;

  bool isOn() const { return _isOn; }
  /// Raises `onValueChanged` if that is a change.
  void SetOn(bool isOn);

  Event<bool> onValueChanged;

 private:
  void Show();

  bool _isOn = false;
  Ref<Node> _whileOn;
  Ref<Node> _whileOff;
};

}  // namespace sv
