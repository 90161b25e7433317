/*
 * Gives weapon parts shared motion and sound: a part eases towards the boulder's heading frame by
 * frame, and a sound plays when a weapon goes from off to on. A slam overrides both the heading
 * and the turning rate.
 */
#include "weapons/mount/shared_weapon_effects.h"

#include "core/helpers/matha.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(RotateToForward);
SV_COMPONENT(UpgradeVisuals);
SV_COMPONENT(WeaponSoundPlayer);

namespace {

bool IsSlamming() {
  const Boulder* boulder = Boulder::Instance();
  return boulder && boulder->motor().isSlamming;
}

}  // namespace

void RotateToForward::Describe(Fields& fields) {
  fields("minRotation", minRotation);
  fields("maxRotation", maxRotation);
  fields("lerpRate", lerpRate);
  fields("useBoulderSurfaceDirection", useBoulderSurfaceDirection);
}

void RotateToForward::Rotate(float rate) {
  float target = GetForwardAngle();
  // GetForwardAngle() holds even the slam angle to the range and may give the fallback. Setting it
  // again here turns the part to 180 whatever its range.
  if (IsSlamming()) {
    target = SLAM_ANGLE;
    rate = SLAM_RATE;
  }
  // The cap stops a turn from overshooting: a rate of 8 in a frame of 0.02 covers 0.16 of the way,
  // while RotateImmediate()'s 10000 would give 200 and becomes 1, the whole way.
  const float share = std::min(Time::deltaTime() * rate, 1.0f);
  transform().SetRotation(LerpAngle(transform().rotation(), target, share));
}

float RotateToForward::GetForwardAngle() const {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return FALLBACK_ANGLE;
  float angle = 0;
  if (useBoulderSurfaceDirection && boulder->grounded) {
    const Vec2 n = boulder->lastHillNormal;
    // The normal turned a quarter clockwise. On flat ground (0, 1) becomes (1, 0), whose angle is
    // -90, and Repeat() makes that 270. The range must therefore be given within 0 to 360.
    const Vec2 along{n.y, -n.x};
    angle = -std::atan2(along.x, along.y) * RAD_TO_DEG;
  } else {
    angle = boulder->CalcVelocityDirection();
  }
  angle = Repeat(angle, 360);
  if (IsSlamming()) angle = SLAM_ANGLE;
  return Matha::IsBetween(angle, minRotation, maxRotation) ? angle : FALLBACK_ANGLE;
}

void UpgradeVisuals::UpgradeVisual::Describe(Fields& fields) {
  fields("levelGate", levelGate);
  fields("tierGate", tierGate);
  fields("colorSwap", colorSwap);
  fields("gradient", gradient);
  fields("spriteSwap", spriteSwap);
  fields("spriteOnZombieHit", spriteOnZombieHit);
}

void WeaponSoundPlayer::Describe(Fields& fields) {
  fields("soundName", soundName);
  fields.Action("Activate", [this] { SetActivated(true); });
  fields.Action("Deactivate", [this] { SetActivated(false); });
}

void WeaponSoundPlayer::OnEnable() { enableTime = Time::time(); }

void WeaponSoundPlayer::SetActivated(bool newState) {
  // A call in the quiet time is not recorded either, so a weapon still on afterwards sounds at the
  // next call.
  if (Time::time() - enableTime <= QUIET_SECONDS) return;
  if (!currentState && newState && !soundName.empty()) SoundManager::PlaySound(Random::Pick(soundName), true);
  currentState = newState;
}

}  // namespace sv
