#pragma once

#include "engine/base/affine.h"

namespace sv {

class Node;

/// A component that ties its node to a point of the parent other than the origin, as a `RectTransform` does.
class Anchoring {
 public:
  /// That point, in the parent's space. Asked again after each `Transform::Invalidate`.
  virtual Vec2 ResolveAnchor() const = 0;

 protected:
  ~Anchoring() = default;
};

/// Where a node is. Plain names are in world space, `local` ones in the parent's; angles are degrees.
class Transform {
 public:
  explicit Transform(Node& owner) : owner(owner) {}
  Transform(const Transform&) = delete;

  Vec2 localPosition() const { return anchor ? local.position + world().anchorPoint : local.position; }
  float localRotation() const { return local.rotation; }
  Vec2 localScale() const { return local.scale; }
  /// The turn about the vertical axis: 90 shows the edge and 180 the mirror image.
  float flip() const { return local.flip; }

  void SetLocalPosition(Vec2 position) { Change(local.position, anchor ? position - world().anchorPoint : position); }
  void SetLocalRotation(float degrees) { Change(local.rotation, degrees); }
  void SetLocalScale(Vec2 scale) { Change(local.scale, scale); }
  void SetLocalScale(float scale) { Change(local.scale, Vec2(scale)); }
  void SetFlip(float degrees) { Change(local.flip, degrees); }
  void CopyLocal(const Transform& other) { Change(local, other.local); }

  /// The authored `position`: from the node's anchor if it has one, otherwise the same as the local position.
  Vec2 anchoredPosition() const { return local.position; }
  void SetAnchoredPosition(Vec2 position) { Change(local.position, position); }
  Anchoring* anchoring() const { return anchor; }
  /// For an `Anchoring` whose answer has changed.
  void Invalidate();

  Vec2 position() const { return world().matrix.origin; }
  /// Not wrapped into any range.
  float rotation() const { return world().rotation; }
  /// The product of the scales above; exact unless an unevenly scaled parent has a turned child.
  Vec2 scale() const { return world().scale; }
  const Affine& matrix() const { return world().matrix; }
  Vec2 right() const { return Direction(rotation()); }
  Vec2 up() const { return Perpendicular(right()); }

  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void SetScale(Vec2 scale);
  void SetPose(Vec2 position, float degrees);
  void Translate(Vec2 worldOffset) { SetPosition(position() + worldOffset); }
  void Rotate(float degrees) { SetLocalRotation(local.rotation + degrees); }

  Vec2 ToWorld(Vec2 localPoint) const { return matrix().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return matrix().Inverse().Point(worldPoint); }

  /// Differs from its last reading whenever this node or one above it has moved since.
  uint32_t revision() const { return world().revision; }

  /// A watched transform tells its node's components (`Component::OnWatchedMove`) as soon as it or one above it moves,
  /// so that whoever reads it can leave it alone in the meantime. Each watcher adds itself once and takes itself off.
  void Watch(bool watch) { watchers += watch ? 1 : -1; }

 private:
  friend class Node;

  struct Local {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    float flip = 0;

    bool operator==(const Local&) const = default;
  };

  struct World {
    bool isMirrored() const { return scale.x * scale.y < 0; }

    Affine matrix;
    Vec2 anchorPoint{0};
    float rotation = 0;
    Vec2 scale{1};
    uint32_t revision = 0;
  };

  /// What a snapshot keeps of the node above.
  struct Parent {
    Affine matrix;
    float rotation = 0;
    Vec2 scale{1};
  };

 public:
  /// A pose as it stood, which `Restore` puts back more cheaply than `SetPose` works it out again.
  class Snapshot {
    friend class Transform;
    Local local;
    World world;
    Parent parent;
    bool isTaken = false;
  };

  void Save(Snapshot& snapshot) const;
  /// Puts back the saved position and rotation, and true, where `SetPose` with those would give just the same: the
  /// node above, the scale and the flip are as they were. Otherwise false, and nothing changes.
  bool Restore(const Snapshot& snapshot);

 private:
  template <class T>
  void Change(T& value, const T& next) {
    if (value == next) return;
    value = next;
    if (!isStale) Invalidate();
  }

  const World& world() const {
    if (isStale) Refresh();
    return cached;
  }

  const World& parentWorld() const;
  void Refresh() const;

  Node& owner;
  Anchoring* anchor = nullptr;
  Local local;
  mutable World cached;
  /// Below a stale transform all are stale.
  mutable bool isStale = true;
  int16_t watchers = 0;
};

}  // namespace sv
