#pragma once

#include <span>

#include "engine/base/affine.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace sv {

class Body;

/// A shape that is solid, or a trigger that only reports what is in it (see contact.h). It belongs to the nearest body
/// on its node or above it, and without one it is static. It follows its node's place, scale and layer, and while it is
/// too small to matter it touches nothing. A trigger sees everything but a static collider when it is static itself.
class Collider : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER - 1;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { Rebuild(); }
  void OnEnable() override { Attach(); }
  void OnDisable() override { Detach(); }
  void OnReparented() override { Attach(); }
  void OnWatchedMove() override;
  void OnLayerChanged() override { Refilter(); }

  /// Null for a static one.
  Body* body() const;
  bool isTrigger() const { return _trigger; }
  void SetTrigger(bool isTrigger);
  Vec2 offset() const { return _offset; }
  /// A contact has the geometric mean of its two sides, so 0 on either gives 0. Changes present contacts too.
  float friction() const { return _friction; }
  void SetFriction(float friction);

  /// The outline in the node's space, offset included. Works on a template too.
  virtual std::vector<Vec2> points() const = 0;

  // In world space, at the body's true pose. A collider that is switched off is a point at its node.

  Rect bounds();
  bool Contains(Vec2 point);
  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point);

 protected:
  /// Calls the operations below, with points in the node's space less the offset.
  virtual void Build() = 0;
  void AddCircle(float radius);
  void AddBox(Vec2 size);
  /// At most eight corners, in either direction.
  void AddConvex(std::span<const Vec2> corners);
  /// Solid on the left of the way it runs.
  void AddLine(std::span<const Vec2> line);

  /// After a change of shape.
  void Rebuild();
  std::vector<Vec2> WithOffset(std::vector<Vec2> outline) const;

 private:
  friend class Body;
  friend class ContactTracker;
  friend class PhysicsWorld;

  void Attach();
  void Detach();
  void RemoveFixtures();
  void AddFixture(const b2Shape& shape);
  void Refilter();
  Affine FrameInBody() const;
  void FollowNode();
  /// Brings its body up to date as well.
  void CatchUp();

  uint32_t seenRevision = 0;
  /// Its body's, or a static one of its own. Null while it is switched off.
  b2Body* host = nullptr;
  Ref<Body> attachedBody;
  /// From the node's space to the host's, as the fixtures were built.
  Affine frame;
  /// Colliders that share one pass through each other.
  const Body* family = nullptr;
  int layerIndex = 0;
  /// Orders the callbacks, which an address must not.
  uint32_t serial = 0;
  std::vector<b2Fixture*> fixtures;
  RosterSeat seat, triggerSeat;

  Vec2 _offset{0};
  bool _trigger = false;
  float _friction = 0.4f;
  /// 0 to 1; a contact has the higher of its two sides.
  float _bounciness = 0;
};

}  // namespace sv
