#pragma once

#include "engine/base/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace sv {

class LineRenderer;

/// A beam along the node's right vector, drawn by a line renderer to the first thing its ray meets among `layers`,
/// or to `maxRayDistance`. While it is on and touches something it raises `EventHit`, at most once per
/// `triggerInterval` of scaled time. The line is drawn as `arcSegments` jittered pieces, so it crackles.
class LineLaser : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  bool isOn() const { return _on; }
  /// Off hides the line.
  void SetOn(bool on);
  void SetWidths(float start, float end);

  float maxRayDistance = 10;
  int arcSegments = 1;
  /// Sideways, as a share of a segment's length.
  float jitter = 0.08f;
  float triggerInterval = 0.1f;
  LayerMask layers;

  Event<const Hit&> EventHit;

 private:
  void Draw(Vec2 from, Vec2 to);

  Ref<LineRenderer> line;
  bool _on = false;
  float _nextHitTime = 0;
};

}  // namespace sv
