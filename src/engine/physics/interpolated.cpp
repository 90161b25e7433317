/*
 * Swaps a node between its true pose, which the steps work on, and an eased one for the rest of
 * the frame. PhysicsWorld calls BeginStep to put the true pose back before a step and Ease to
 * blend the last two steps afterwards. What differs from the pose last shown counts as a jump.
 */
#include "engine/physics/interpolated.h"

#include "engine/physics/world/physics_world.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(Interpolated);

void Interpolated::OnEnable() {
  PhysicsWorld::Get().interpolated.Add(*this, seat);
  Snap();
}

void Interpolated::OnDisable() { PhysicsWorld::Get().interpolated.Remove(seat); }

void Interpolated::Snap() {
  previous = current = shown = Read();
  isEased = !Time::isInStep();
}

Interpolated::Pose Interpolated::Read() const {
  return {transform().localPosition(), transform().localRotation(), transform().localScale()};
}

void Interpolated::Write(const Pose& pose) {
  transform().SetLocalPosition(pose.position);
  transform().SetLocalRotation(pose.rotation);
  transform().SetLocalScale(pose.scale);
}

void Interpolated::NoteJumps() {
  // Each part is compared by itself, so turning the node from outside leaves its position easing.
  const Pose now = Read();
  if (now.position != shown.position) previous.position = current.position = now.position;
  if (now.rotation != shown.rotation) previous.rotation = current.rotation = now.rotation;
  if (now.scale != shown.scale) previous.scale = current.scale = now.scale;
}

void Interpolated::BeginStep() {
  if (std::exchange(isEased, false)) {
    NoteJumps();
    Write(current);
  }
  previous = Read();
}

void Interpolated::Ease(float stepFraction) {
  if (std::exchange(isEased, true)) {
    NoteJumps();
  } else {
    current = Read();
  }
  // At a fraction of 0.25 the lag is 0.75: a move from 0 to 4 shows as 1.
  const float lag = 1 - stepFraction;
  Write({LerpUnclamped(current.position, previous.position, lag),
         current.rotation + DeltaAngle(current.rotation, previous.rotation) * lag,
         LerpUnclamped(current.scale, previous.scale, lag)});
  shown = Read();
}

}  // namespace sv
