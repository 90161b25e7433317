#include "engine/physics/world/physics_world.h"

#include <chrono>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/interpolated.h"
#include "engine/physics/joint.h"
#include "engine/physics/world/steps.h"
#include "engine/prelude.h"

namespace sv {

void PhysicsSteps::Begin() { PhysicsWorld::Get().BeginStep(); }

void PhysicsSteps::Simulate() {
  // The solver divides by the step's length.
  constexpr float SHORTEST_STEP = 1e-6f;
  PhysicsWorld::Get().Step(std::max(Time::fixedDeltaTime(), SHORTEST_STEP));
}

void PhysicsSteps::Interpolate() { PhysicsWorld::Get().Interpolate(Time::stepFraction()); }

PhysicsWorld::PhysicsWorld()
    : settings(Content::Get<PhysicsSettings>("Settings/Physics")),
      box2d(ToBox2D(settings.gravity)),
      layers(settings.layers) {
  box2d.SetContactFilter(this);
  box2d.SetDestructionListener(this);
  box2d.SetContactListener(&contacts);
  const b2BodyDef unmoving;
  ground = box2d.CreateBody(&unmoving);
}

bool PhysicsWorld::Rests(Body& body) {
  if (!body.isResting()) return false;
  bodies.SetIdle(body.seat, true);
  return true;
}

// Box2D wakes bodies by itself: what touches or is jointed to something awake, and the two ends of a joint that goes.
void PhysicsWorld::WakeWhatBox2DWoke() {
  for (b2Body* each = box2d.GetBodyList(); each; each = each->GetNext()) {
    if (!each->IsAwake()) continue;
    auto* body = reinterpret_cast<Body*>(each->GetUserData().pointer);
    if (body && bodies.IsIdle(body->seat)) bodies.SetIdle(body->seat, false);
  }
}

// Beside the passes that ask it of every body, so that they can do without a call. Box2D moves no sleeping body, and
// one that it wakes stays awake for far longer than a step: asleep before a step and after it, a body has not moved.
bool Body::isResting() const {
  return isSettled && _type == BodyType::Dynamic && _simulated && !handle->IsAwake() &&
         transform().revision() == seenRevision;
}

// All bodies take note of what the game did before any node is moved, because moving a node moves those below it.
// A resting body, or a collider whose node stayed put, is idle: the passes skip it until its node moves (its
// transform says so) or it is woken, by the game or by Box2D. Idle, it would have nothing to do in them.
void PhysicsWorld::BeginStep() {
  const bool wereEased = std::exchange(areNodesEased, false);
  if (wereEased) bodies.ForEachBusy([](Body& body) { body.NoteJump(); });
  interpolated.ForEach([](Interpolated& node) { node.BeginStep(); });
  if (wereEased) {
    bodies.ForEachBusy([this](Body& body) {
      if (!Rests(body)) body.MoveNode(1);
    });
  }
}

void PhysicsWorld::Interpolate(float stepFraction) {
  areNodesEased = true;
  bodies.ForEachBusy([](Body& body) { body.NoteJump(); });
  interpolated.ForEach([&](Interpolated& node) { node.Ease(stepFraction); });
  bodies.ForEachBusy([&](Body& body) {
    if (!Rests(body)) body.MoveNode(stepFraction);
  });
}

void PhysicsWorld::FollowNodes() {
  bodies.ForEachBusy([](Body& body) { body.FollowNode(); });
  colliders.ForEachBusy([](Collider& collider) { collider.FollowNode(); });
}

void PhysicsWorld::Step(float seconds) {
  bodies.ForEachBusy([this](Body& body) {
    if (!Rests(body)) body.BeforeStep();
  });
  colliders.ForEachBusy([](Collider& collider) { collider.FollowNode(); });
  waitingJoints.ForEach([](Joint& joint) { joint.TryToJoin(); });
  Solve(seconds);
  WakeWhatBox2DWoke();
  bodies.ForEachBusy([this](Body& body) {
    if (!Rests(body)) body.AfterStep();
  });
  triggers.ForEach([&](Collider& trigger) { FindOverlaps(trigger); });
  contacts.Deliver();
}

void PhysicsWorld::Solve(float seconds) {
  // Any teleport makes Box2D look for new contacts first. After a change of type or layer it would do so a step late.
  ground->SetTransform(b2Vec2_zero, 0);
  const auto start = std::chrono::steady_clock::now();
  box2d.Step(seconds, settings.velocityIterations, settings.positionIterations);
  solverMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Box2D's own sensors are blind to sleeping and kinematic bodies.
void PhysicsWorld::FindOverlaps(Collider& trigger) {
  const b2Body& host = *trigger.host;
  if (!host.IsEnabled()) return;
  for (const b2Fixture* fixture : trigger.fixtures) {
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      ForEachPiece(box2d, fixture->GetAABB(child), [&](const b2FixtureProxy& piece) {
        const b2Body& body = *piece.fixture->GetBody();
        if (&body == &host || (body.GetType() == b2_staticBody && host.GetType() == b2_staticBody)) return;
        Collider& other = ColliderOf(*piece.fixture);
        if (MayMeet(trigger, other) && b2TestOverlap(fixture->GetShape(), child, piece.fixture->GetShape(),
                                                     piece.childIndex, host.GetTransform(), body.GetTransform())) {
          contacts.NoteOverlap(trigger, other);
        }
      });
    }
  }
}

void PhysicsWorld::SetLayersCollide(Layer a, Layer b, bool collide) {
  if (layers.Collide(a, b) == collide) return;
  layers.Set(a, b, collide);
  colliders.ForEach([&](Collider& collider) {
    if (collider.layerIndex == a.index()) collider.Refilter();
  });
}

bool PhysicsWorld::MayMeet(const Collider& a, const Collider& b) const {
  return layers.Collide(Layer(a.layerIndex), Layer(b.layerIndex)) && (!a.family || a.family != b.family);
}

// In place of Box2D's filter bits, which only go to sixteen layers.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !a->IsSensor() && !b->IsSensor() && MayMeet(ColliderOf(*a), ColliderOf(*b));
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) { reinterpret_cast<Joint*>(joint->GetUserData().pointer)->Wait(); }

}  // namespace sv
