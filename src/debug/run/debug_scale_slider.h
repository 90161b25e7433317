#pragma once

#include "core/tunables/references.h"
#include "engine/scene/component.h"

namespace sv {

class Label;
class Slider;

/// A slider on its own node that picks a factor: its middle is exactly 1, its left end `minimum` and its right end
/// `maximum`, each half linear. The label tells the factor with two decimals, after `LabelPrefix`.
class DebugScaleSlider : public Component {
 public:
  /// The factor at slider value `value` (0 to 1) between `minimum` (below 1) and `maximum` (above 1).
  static float Map(float value, float minimum, float maximum);

  void Describe(Fields& fields) override;
  void Validate() override;
  /// Takes the slider and puts it back in the middle, which counts as a change.
  void Start() override;

  /// What the slider stands at now.
  float scale() const { return _scale; }

 protected:
  virtual float minimum() const = 0;
  virtual float maximum() const = 0;
  virtual std::string_view LabelPrefix() const = 0;
  virtual void OnScaleChanged(float scale) = 0;

  Ref<Label> text;

 private:
  void OnValueChanged(float value);

  Ref<Slider> slider;
  float _scale = 1;
};

}  // namespace sv
