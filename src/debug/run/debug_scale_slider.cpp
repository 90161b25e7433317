/*
 * Turns a slider's position into a factor, shows it and passes it to the subclass. Start and later
 * moves share the same path through OnValueChanged, so label, stored factor and subclass agree.
 */
#include "debug/run/debug_scale_slider.h"

#include <stdexcept>

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/slider.h"

namespace sv {

// Between 0.5 and 2, a value of 0.25 gives 0.75 and a value of 0.75 gives 1.5.
float DebugScaleSlider::Map(float value, float minimum, float maximum) {
  constexpr float MIDDLE = 0.5f;
  if (value < MIDDLE) return minimum + (1 - minimum) * (value / MIDDLE);
  if (value > MIDDLE) return 1 + (maximum - 1) * ((value - MIDDLE) / MIDDLE);
  return 1;
}

void DebugScaleSlider::Describe(Fields& fields) { fields("text", text); }

// Either half would otherwise run backwards, or reach 0, where nothing moves at all.
void DebugScaleSlider::Validate() {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(minimum() > 0 && minimum() < 1)) {
    throw std::invalid_argument(fmt::format("the minimum must lie between 0 and 1, not {}", minimum()));
  }
  if (!(maximum() > 1)) throw std::invalid_argument(fmt::format("the maximum must exceed 1, not {}", maximum()));
}

void DebugScaleSlider::Start() {
  slider = node().GetComponent<Slider>();
  if (!slider) return Log::Warning("[{}] There is no slider on {}.", componentType().name, node().path());
  slider->SetValue(0.5f);
  // Subscribed after the value is set, so the middle is reported once, by the direct call below.
  slider->onValueChanged.Subscribe(this, [this](float value) { OnValueChanged(value); });
  OnValueChanged(0.5f);
}

void DebugScaleSlider::OnValueChanged(float value) {
  _scale = Map(value, minimum(), maximum());
  if (text) text->SetText(fmt::format("{}x{:.2f}", LabelPrefix(), _scale));
  OnScaleChanged(_scale);
}

}  // namespace sv
