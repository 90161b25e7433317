#pragma once

#include "engine/base/global.h"
#include "engine/base/roster.h"
#include "engine/physics/world/contact_tracker.h"
#include "engine/physics/world/physics_settings.h"

namespace sv {

class Body;
class Interpolated;
class Joint;

/// Box2D's world and the components that take part in it. No game code runs while Box2D is stepping.
class PhysicsWorld : private b2ContactFilter, private b2DestructionListener {
 public:
  PhysicsWorld();
  static PhysicsWorld& Get() { return Global<PhysicsWorld>(); }

  void BeginStep();
  void Step(float seconds);
  void Interpolate(float stepFraction);
  /// Hands Box2D whatever the game has done to the nodes.
  void FollowNodes();

  void SetLayersCollide(Layer a, Layer b, bool collide);

 private:
  const PhysicsSettings& settings;
  ContactTracker contacts;

 public:
  b2World box2d;
  /// Static, at the origin, for joints that hold on to the world.
  b2Body* ground = nullptr;
  LayerMatrix layers;
  Roster<Body> bodies;
  Roster<Collider> colliders;
  Roster<Collider> triggers;
  /// Enabled, but without a Box2D joint so far.
  Roster<Joint> waitingJoints;
  Roster<Interpolated> interpolated;
  uint32_t colliderCount = 0;
  double solverMilliseconds = 0;
  std::vector<b2Vec2> scratchPoints;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  bool MayMeet(const Collider& a, const Collider& b) const;
  /// Marks a resting body idle.
  bool Rests(Body& body);
  void WakeWhatBox2DWoke();
  void Solve(float seconds);
  void FindOverlaps(Collider& trigger);

  bool areNodesEased = true;
};

}  // namespace sv
