#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace sv {

class CanvasGroup;
class EnergyTracker;
class Image;
class Label;
class RectTransform;

/// Shows the main pool: its amount, the time to its next energy, and each gain or loss floating away. It hides itself
/// when that pool is switched off, and when it is set to the event's.
class EnergyDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  void OnEnergyChanged(int oldValue, int newValue);

 private:
  void FloatChange(int64_t change);

  bool _isEventEnergy = false;
  Ref<Label> _text;
  Ref<Node> _timeContainer;
  Ref<Label> _timeText;
  Ref<RectTransform> _gainParent;
  Ref<CanvasGroup> _gainGroup;
  Ref<Label> _plusText;
  Ref<Image> _gainIcon;
  Ref<Label> _gainText;
  /// The floating change's alpha over its flight.
  Curve _gainGradient;
  Color _gainColor;
  Color _loseColor;

  Vec2 gainAnchoredPosition{0};
  Ref<EnergyTracker> _tracker;
};

}  // namespace sv
