/*
 * Turns world-space requests into local values and caches the world pose that follows from them. A
 * change marks the transform and its fresh descendants stale, and the next read refreshes the
 * cache from the parent's. A snapshot can refill that cache without the calculation when the
 * inputs it came from still match.
 */
#include "engine/scene/transform.h"

#include "engine/base/same_bits.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace sv {

void Transform::SetPosition(Vec2 position) { SetLocalPosition(parentWorld().matrix.Inverse().Point(position)); }

void Transform::SetRotation(float degrees) {
  const World& parent = parentWorld();
  // Under a mirrored parent local turns count backwards, as in Refresh: with the parent at 30, a
  // world angle of 50 needs -20 locally, since 30 - (-20) is 50.
  SetLocalRotation(parent.isMirrored() ? parent.rotation - degrees : degrees - parent.rotation);
}

void Transform::SetScale(Vec2 scale) {
  const Vec2 above = parentWorld().scale;
  // An axis scaled to 0 above keeps its local value, as no division can reach the wanted one.
  // Otherwise 6 under a parent of 2 gives 3.
  SetLocalScale({above.x == 0 ? local.scale.x : scale.x / above.x, above.y == 0 ? local.scale.y : scale.y / above.y});
}

void Transform::SetPose(Vec2 position, float degrees) {
  const World& parent = parentWorld();
  // Worked out before the setters, as the first of them may already call watching components.
  const float rotation = parent.isMirrored() ? parent.rotation - degrees : degrees - parent.rotation;
  SetLocalPosition(parent.matrix.Inverse().Point(position));
  SetLocalRotation(rotation);
}

namespace {

enum class Likeness { Same, Different, Unsure };

/// Same to the bit, or different by value. A NaN, or 0 beside -0, is left to the long way.
template <class T>
Likeness Compare(const T& a, const T& b) {
  if (HasSameBits(a, b)) return a == b ? Likeness::Same : Likeness::Unsure;
  return a == b ? Likeness::Unsure : Likeness::Different;
}

}  // namespace

void Transform::Save(Snapshot& snapshot) const {
  const World& now = world();
  snapshot.world = now;
  const World& parent = parentWorld();
  snapshot.parent = {parent.matrix, parent.rotation, parent.scale};
  snapshot.local = local;
  // An anchor's answer is not among the values that Restore compares, so an anchored pose is not
  // offered for restoring.
  snapshot.isTaken = !anchor;
}

// The same bits in give the same bits out.
bool Transform::Restore(const Snapshot& snapshot) {
  if (!snapshot.isTaken || anchor || !HasSameBits(local.scale, snapshot.local.scale) ||
      !HasSameBits(local.flip, snapshot.local.flip)) {
    return false;
  }
  const World& parent = parentWorld();
  if (!HasSameBits(parent.matrix, snapshot.parent.matrix) || !HasSameBits(parent.rotation, snapshot.parent.rotation) ||
      !HasSameBits(parent.scale, snapshot.parent.scale)) {
    return false;
  }
  const Likeness position = Compare(local.position, snapshot.local.position);
  const Likeness rotation = Compare(local.rotation, snapshot.local.rotation);
  // Decided before anything is written, so that false leaves the transform untouched.
  if (position == Likeness::Unsure || rotation == Likeness::Unsure) return false;
  // As the setters do it: the new values first, then word to those that watch.
  if (position == Likeness::Different || rotation == Likeness::Different) {
    local.position = snapshot.local.position;
    local.rotation = snapshot.local.rotation;
    if (!isStale) Invalidate();
  }
  // A watcher that read the pose during Invalidate has already refreshed the cache, which then
  // stays.
  if (isStale) {
    const uint32_t revision = cached.revision;
    cached = snapshot.world;
    // Counts on from the current revision, not the saved one: at 7, with 3 in the snapshot, it
    // becomes 8, and readers notice the move.
    cached.revision = revision + 1;
    isStale = false;
  }
  return true;
}

const Transform::World& Transform::parentWorld() const {
  static const World ORIGIN;
  const Node* parent = owner.parent();
  return parent ? parent->transform().world() : ORIGIN;
}

void Transform::Invalidate() {
  isStale = true;
  if (watchers > 0) {
    for (const auto& component : owner.components()) component->OnWatchedMove();
  }
  for (Node* child : owner.children()) {
    // A stale child has only stale ones below it, so its subtree needs no second visit.
    if (!child->transform().isStale) child->transform().Invalidate();
  }
}

void Transform::Refresh() const {
  // Refreshes stale transforms above first, which keeps a fresh one from standing below a stale
  // one.
  const World& parent = parentWorld();
  const Vec2 right = local.rotation == 0 ? Vec2(1, 0) : Direction(local.rotation);
  // A flip of 60 halves the width, and 180 gives -1, the mirror image.
  const float squeeze = local.flip == 0 ? 1 : std::cos(local.flip * DEG_TO_RAD);
  cached.anchorPoint = anchor ? anchor->ResolveAnchor() : Vec2(0);
  const Vec2 origin = local.position + cached.anchorPoint;
  cached.matrix =
      parent.matrix * Affine{right * (local.scale.x * squeeze), Perpendicular(right) * local.scale.y, origin};
  cached.rotation = parent.isMirrored() ? parent.rotation - local.rotation : parent.rotation + local.rotation;
  cached.scale = parent.scale * local.scale;
  ++cached.revision;
  isStale = false;
}

}  // namespace sv
