#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

/// Smooths a node that is moved, turned or scaled in step callbacks, as a body's is: the camera, a homing shot. They
/// see what they wrote; the rest of the frame sees it eased between the last two steps. A change made outside the steps
/// is a jump, so put what moves every frame (a shake) on a child.
class Interpolated : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;

  void OnEnable() override;
  void OnDisable() override;
  void OnReparented() override { Snap(); }

  /// Makes what was done to the node so far in this step a jump too.
  void Snap();

 private:
  friend class PhysicsWorld;

  struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
  };

  Pose Read() const;
  void Write(const Pose& pose);
  void NoteJumps();
  void BeginStep();
  void Ease(float stepFraction);

  Pose previous, current, shown;
  /// Whether the node holds `shown` rather than its true pose.
  bool isEased = false;
  RosterSeat seat;
};

}  // namespace sv
