#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace sv {

/// A number set by pressing or dragging sideways. The knob travels the width of its parent, and the fill is stretched
/// from the left of its own parent to the same share.
class Slider : public Control, public DragHandler {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { Show(); }
  void OnEnable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float value() const { return _value; }
  /// Clamped to the range. Raises `onValueChanged` if that is a change.
  void SetValue(float value);

  Event<float> onValueChanged;

 private:
  void Show();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _knob;
};

}  // namespace sv
