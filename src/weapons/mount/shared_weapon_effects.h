#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

/// Turns a weapon part to face the boulder's way of travel, within a range of angles.
class RotateToForward : public Component {
 public:
  /// The angle outside the range.
  static constexpr float FALLBACK_ANGLE = -90;
  static constexpr float SLAM_ANGLE = 180;
  static constexpr float SLAM_RATE = 20;

  void Describe(Fields& fields) override;
  void Update() override { Rotate(lerpRate); }

  void Rotate(float rate);
  void RotateImmediate() { Rotate(10000); }
  /// Degrees, 0 to 360, or the fallback.
  float GetForwardAngle() const;

  float minRotation = 0;
  float maxRotation = 0;
  float lerpRate = 8;
  bool useBoulderSurfaceDirection = false;
};

/// Scopes the art that a weapon part switches to from a level or tier on.
class UpgradeVisuals : public Component {
 public:
  struct UpgradeVisual {
    void Describe(Fields& fields);

    int levelGate = 0;
    int tierGate = 0;
    Color colorSwap = Color::White();
    Gradient gradient;
    Sprite spriteSwap;
    Sprite spriteOnZombieHit;
  };
};

/// Plays one of its sounds when its weapon switches on, once the object has been on for a second.
class WeaponSoundPlayer : public Component {
 public:
  static constexpr float QUIET_SECONDS = 1;

  void Describe(Fields& fields) override;
  void OnEnable() override;

  void SetActivated(bool newState);

  std::vector<std::string> soundName;
  bool currentState = false;
  float enableTime = 0;
};

}  // namespace sv
