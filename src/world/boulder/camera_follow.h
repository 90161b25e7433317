#pragma once

#include "core/tunables/references.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Body;
class Camera;

/// The run's camera. It chases the boulder, looks ahead and zooms out with speed, and shakes. Disabled, it stands
/// still.
class CameraFollow : public Component {
 public:
  /// Null in a scene without one.
  static CameraFollow* Instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void FixedUpdate() override;

  /// Trauma adds up to at most 1 and wears off; the shake grows with its square.
  void AddScreenShake(float trauma) { _shakeTrauma = Clamp01(_shakeTrauma + trauma); }
  float shakeTrauma() const { return _shakeTrauma; }

  void SnapToBoulder();
  void SetCameraAtGoal();
  /// Holds this point until `isFollowingObject` is set again.
  void SetTargetPosition(Vec2 position);
  void SetTarget(Node& target);
  /// The chase gathers its speed anew.
  void ResetSpeed() { moveSpeed = 0; }

  Camera& cam() const;

  bool isFollowingObject = true;
  float zoomMultiplier = 1;

 private:
  void AdjustFraming();
  void Shake();
  void Chase();
  void JumpTo(Vec2 position);

  Ref<Node> follow;
  /// Metres a step, and their growth with each step.
  float maxMoveSpeed = 0.3f;
  float moveAcceleration = 0.0000005f;
  /// At full trauma: metres, and degrees of roll.
  Vec2 shakeAmount{1};
  float shakeRotation = 10;
  /// Trauma lost a second.
  float shakeDecayRate = 1;
  float shakeSpeedMultiplier = 5;
  /// The look-ahead is authored for a screen of this shape, and grows with a wider one.
  float designedAspectRatio = 2.165f;
  /// How quickly zoom and offsets follow their curves, per second.
  FloatReference cameraZoomInertia;
  /// Half the view's height by speed; without it the zoom stays.
  CurveReference cameraZoomCurve;
  /// Metres ahead by speed.
  CurveReference cameraXOffsetCurve;
  /// Metres up by vertical velocity.
  CurveReference cameraYOffsetCurve;

  Ref<Body> _rb2;
  Ref<Camera> _cam;
  Vec2 followPosition{0};
  float moveSpeed = 0;
  float xOffset = 0;
  float yOffset = 0;
  float _shakeTrauma = 0;
  Vec2 shakeOffset{0};
};

}  // namespace sv
