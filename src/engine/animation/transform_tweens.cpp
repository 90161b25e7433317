/*
 * Builds the tweens that move, scale, turn and flip a node, by pairing getters and setters of its
 * transform. The closures hold a bare pointer to the transform. That works because the node is the
 * tween's target, and a tween whose target is gone is not applied any more.
 */
#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

template <class T>
Tweener Whole(Node& node, T (Transform::*get)() const, void (Transform::*set)(T), T end, float seconds) {
  Transform* place = &node.transform();
  return Tweens::To(
      node, [=] { return (place->*get)(); }, [=](T value) { (place->*set)(value); }, end, seconds);
}

/// Leaves the other axis to whoever else moves it.
Tweener OneAxis(Node& node, Vec2 (Transform::*get)() const, void (Transform::*set)(Vec2), int axis, float end,
                float seconds) {
  Transform* place = &node.transform();
  const auto setAxis = [=](float value) {
    // Read afresh at each write: a copy taken at the start would undo what another tween does to
    // the other axis.
    Vec2 both = (place->*get)();
    both[axis] = value;
    (place->*set)(both);
  };
  return Tweens::To(
      node, [=] { return (place->*get)()[axis]; }, setAxis, end, seconds);
}

Tweener Turn(Node& node, float seconds, std::function<float(float)> turnFrom) {
  // The start angle is read when the tween begins, after any delay. From 30 with a turn of 40, t =
  // 0.5 sets 50. An ease that leaves the range 0 to 1 carries the angle past its end for a while.
  return Tweens::Custom(node, seconds, [place = &node.transform(), turnFrom]() -> std::function<void(float)> {
    const float start = place->localRotation();
    return [place, start, turn = turnFrom(start)](float t) { place->SetLocalRotation(start + turn * t); };
  });
}

}  // namespace

Tweener Tweens::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  // The target takes no part in the value; it ties the tween's life to an object.
  return To(
      target, [from] { return from; }, std::move(set), to, seconds);
}

Tweener Tweens::Move(Node& node, Vec2 worldPosition, float seconds) {
  return Whole(node, &Transform::position, &Transform::SetPosition, worldPosition, seconds);
}

Tweener Tweens::MoveY(Node& node, float worldY, float seconds) {
  return OneAxis(node, &Transform::position, &Transform::SetPosition, 1, worldY, seconds);
}

Tweener Tweens::LocalMove(Node& node, Vec2 position, float seconds) {
  return Whole(node, &Transform::localPosition, &Transform::SetLocalPosition, position, seconds);
}

Tweener Tweens::Scale(Node& node, Vec2 scale, float seconds) {
  return Whole<Vec2>(node, &Transform::localScale, &Transform::SetLocalScale, scale, seconds);
}

Tweener Tweens::Rotate(Node& node, float degrees, float seconds) {
  return Turn(node, seconds, [degrees](float start) { return DeltaAngle(start, degrees); });
}

Tweener Tweens::Flip(Node& node, float degrees, float seconds) {
  return Whole(node, &Transform::flip, &Transform::SetFlip, degrees, seconds);
}

}  // namespace sv
