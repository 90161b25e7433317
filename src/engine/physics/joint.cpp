/*
 * Takes a joint from waiting to live and back. Wait puts it on the world's waiting list, from
 * which each step calls TryToJoin; once both bodies are there, that calls the subclass's Build,
 * which hands a definition to Create. Rejoin destroys a live joint and waits again, so a changed
 * setting holds from the next step.
 */
#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/world/physics_world.h"
#include "engine/prelude.h"

namespace sv {
namespace {

/// By the body's true pose, which its node lags behind for most of a frame.
Vec2 ToNodeSpace(Body& body, Vec2 worldPoint) {
  const Vec2 scale = body.transform().scale();
  // Undoes position, turn and scale in that order. For a body at (1, 0), turned by 90 degrees and
  // scaled by 2, the world point (1, 4) becomes (2, 0).
  return Affine{{scale.x, 0}, {0, scale.y}}.Inverse().Point(Rotated(worldPoint - body.position(), -body.rotation()));
}

}  // namespace

void Joint::Describe(Fields& fields) {
  fields("connectedBody", _connectedBody);
  fields("anchor", _anchor);
  fields("connectedAnchor", _connectedAnchor);
  fields("collideConnected", _collideConnected);
}

void Joint::Validate() {
  const Body* own = node().GetComponent<Body>();
  if (!own) throw ContentError("a joint needs a Body on its node");
  if (own == connectedBody()) throw ContentError("a joint cannot tie a body to itself");
}

void Joint::OnDisable() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.waitingJoints.Remove(seat);
  if (handle) world.box2d.DestroyJoint(std::exchange(handle, nullptr));
}

Body* Joint::connectedBody() const { return _connectedBody.get(); }

void Joint::Connect(Body& other) {
  _connectedBody = other;
  Rejoin();
}

void Joint::ConnectAt(Body& other, Vec2 worldPoint) {
  _anchor = ToNodeSpace(node().RequireComponent<Body>(), worldPoint);
  _connectedAnchor = ToNodeSpace(other, worldPoint);
  Connect(other);
}

void Joint::Rejoin() {
  // Without a handle there is nothing to rebuild: the next Build reads the new values anyway.
  if (!handle) return;
  PhysicsWorld::Get().box2d.DestroyJoint(handle);
  Wait();
}

void Joint::Wait() {
  handle = nullptr;
  PhysicsWorld::Get().waitingJoints.Add(*this, seat);
}

void Joint::TryToJoin() {
  // An id that was never set means the world. One that is set but leads to no body keeps the joint
  // waiting.
  const bool holdsWorld = _connectedBody.id == ObjectId{};
  const Body* other = connectedBody();
  b2Body* connected = holdsWorld ? PhysicsWorld::Get().ground : other ? other->handle : nullptr;
  if (!connected) return;
  const Body* own = node().GetComponent<Body>();
  if (!own || !own->handle || own == other) return;

  // Box2D bodies have no scale, so it goes into the anchors here.
  const Vec2 anchor = _anchor * transform().scale();
  const Vec2 connectedAnchor = _connectedAnchor
                                   ? *_connectedAnchor * (other ? other->transform().scale() : Vec2(1))
                                   : FromBox2D(connected->GetLocalPoint(own->handle->GetWorldPoint(ToBox2D(anchor))));
  if (IsInWorld(anchor) && IsInWorld(connectedAnchor)) Build({*connected, *own->handle, connectedAnchor, anchor});
}

void Joint::Create(b2JointDef& definition, const Ends& ends) {
  definition.bodyA = &ends.connected;
  definition.bodyB = &ends.own;
  definition.collideConnected = _collideConnected;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  PhysicsWorld& world = PhysicsWorld::Get();
  world.waitingJoints.Remove(seat);
  handle = world.box2d.CreateJoint(&definition);
  // Box2D does not wake bodies for a new joint, and between two sleepers it would do nothing.
  ends.connected.SetAwake(true);
  ends.own.SetAwake(true);
}

}  // namespace sv
