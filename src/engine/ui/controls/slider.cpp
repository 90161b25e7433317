/*
 * Turns a finger's place along the track into a value, and the value back into anchors for fill
 * and knob. A press counts as a first drag, so a tap is enough.
 */
#include "engine/ui/controls/slider.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("value", _value);
  fields("min", _min);
  fields("max", _max);
  fields("fill", _fill);
  fields("knob", _knob);
}

void Slider::OnEnable() {
  Control::OnEnable();
  Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  const RectTransform& track = _knob ? RectTransform::Ensure(*_knob->node().parent()) : rectTransform();
  SetValue(
      Lerp(_min, _max, InverseLerp(track.rect().min.x, track.rect().max.x, track.ScreenToLocal(event.position).x)));
}

void Slider::SetValue(float value) {
  value = Clamp(value, _min, _max);
  // Compared after clamping, so dragging on beyond an end raises nothing more.
  if (std::exchange(_value, value) == value) return;
  Show();
  onValueChanged.Raise(value);
}

void Slider::Show() {
  // For a range of 0 to 10, a value of 4 gives 0.4.
  const float share = InverseLerp(_min, _max, _value);
  if (_fill) _fill->SetAnchor({{0, 0}, {share, 1}});
  if (_knob) _knob->SetAnchor(Anchor::At({share, 0.5f}));
}

}  // namespace sv
