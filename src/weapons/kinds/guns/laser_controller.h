#pragma once

#include <memory>

#include "engine/base/math.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class AudioSource;
class Destructible;
class LineLaser;
class RotateToForward;
class Zombie;
struct Hit;

/// The laser turret on the boulder's parts. It picks the nearest zombie or block inside its arc and range, swings the
/// beam towards it at `rotationRate`, and hurts whatever the beam meets first, more so up close. The beam's width and
/// hum follow the distance.
class LaserController : public SubWeapon {
 public:
  class Target {
   public:
    virtual ~Target() = default;
    virtual Vec2 position() const = 0;
    /// A target destroyed with its segment is dead too.
    virtual bool isDead() const = 0;
  };
  class ZombieTarget;
  class DestructibleTarget;

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  /// On, it aims at once and snaps the beam to its target.
  void SetActive(bool active);
  void CheckForTargets();
  void Aim();
  void ComputeTargetRotation();
  /// Of the distance to `p`, over the beam's reach: 0 here, 1 at full range and beyond.
  float NormalizedLaserRangeDistanceToTarget(Vec2 p) const;
  /// `x` hit at `victim`: up to `damageMaxMultiplier` times, once closer than the ramp's threshold.
  float Bonus(float x, Vec2 victim) const;
  void OnLaserHit(const Hit& hit);

  const Target* target() const { return _target.get(); }
  LineLaser* laser() const;
  AudioSource* audio() const;

  float angle = 90;
  float rotationRate = 360;
  float damageRampStartDistanceThreshold = 0.5f;
  float damageMaxMultiplier = 1.5f;
  Vec2 laserWidth{0.5f, 2};
  Vec2 rangeBasedAudioPitch{0, 2};
  Vec2 rangeBasedVolume{0.4f, 0.7f};
  /// Degrees: the beam's right vector then points at the target.
  float targetRotation = 0;
  bool hasStarted = false;
  bool isActive = false;

 private:
  void OnTimeStopped() { isActive = false; }
  void OnTimeResumed() { SetActive(true); }
  void SetSound(bool on);

  Ref<LineLaser> _laser;
  Ref<RotateToForward> rotator;
  Ref<AudioSource> audioSource;
  std::unique_ptr<Target> _target;
  bool _subscribed = false;
};

}  // namespace sv
