/*
 * Ties a node's transform to a Box2D body, in both directions. The Box2D body exists between
 * `OnEnable` and `OnDisable`; without it `handle` is null, and velocity and spin are kept for
 * later. `BeforeStep` takes in what moved the node, and `AfterStep` either writes the result to
 * the node or follows the node, depending on which of the two leads. `MoveNode` places the node
 * between the last two steps. Poses reach Box2D through `Teleport`, which also resets the records
 * that tell outside moves from the body's own.
 */
#include "engine/physics/body.h"

#include "engine/base/same_bits.h"
#include "engine/physics/collider.h"
#include "engine/physics/world/physics_world.h"
#include "engine/prelude.h"

namespace sv {
namespace {

// Far beyond what a game asks for, and far from where the solver's products overflow.
constexpr float LIGHTEST = 1e-4f;
constexpr float HEAVIEST = 1e6f;
constexpr float FASTEST = 1e4f;
constexpr float STRONGEST = 1e12f;
constexpr float LARGEST_FACTOR = 1e6f;

// NaN compares false with both limits, so it is turned into 0 first. Infinity is cut to the limit.
float Limited(float value, float limit) { return std::isnan(value) ? 0 : Clamp(value, -limit, limit); }
Vec2 Limited(Vec2 value, float limit) { return {Limited(value.x, limit), Limited(value.y, limit)}; }

b2BodyType ToBox2D(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

struct MassSpread {
  Vec2 center{0};
  /// The moment of inertia of one kilogram, about the centre.
  float inertia = 1;
};

// Weighs the solid shapes at density 1, so that mass equals area. Box2D gives each `I` about the
// body's origin, and subtracting the squared distance of the centre moves the sum there. A unit
// square centred at (2, 0) has 1/6 + 4 about the origin, which leaves 1/6. Without solid shapes
// the defaults hold: centre 0, inertia 1.
MassSpread SpreadOf(const b2Body& body) {
  float area = 0, inertia = 0;
  Vec2 moment(0);
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData part;
    fixture->GetShape()->ComputeMass(&part, 1);
    area += part.mass;
    moment += FromBox2D(part.center) * part.mass;
    inertia += part.I;
  }
  if (area <= 0) return {};
  return {moment / area, inertia / area - SqrLength(moment / area)};
}

}  // namespace

SV_COMPONENT(Body);

void Body::Describe(Fields& fields) {
  fields("type", _type);
  fields("simulated", _simulated);
  fields("mass", _mass);
  fields("centerOfMass", _centerOfMass);
  fields("drag", _drag);
  fields("angularDrag", _angularDrag);
  fields("gravityScale", _gravityScale);
  fields("fixedRotation", _fixedRotation);
  fields("continuous", _continuous);
  fields("selfCollision", _selfCollision);
}

void Body::OnFieldsChanged() { ApplyFields(); }

void Body::OnEnable() {
  b2BodyDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  handle = PhysicsWorld::Get().box2d.CreateBody(&definition);
  transform().Watch(true);
  Teleport(nodePose());
  ApplyFields();
  // Comes after `ApplyFields`, because a new Box2D body is static until then and ignores any
  // speed. The exchange empties the stored value, so it is not applied again at the next enabling.
  SetVelocity(std::exchange(firstVelocity, Vec2(0)));
  SetSpin(std::exchange(firstSpin, 0));
  // Bodies and colliders further down may have belonged to a body above this one until now.
  RegroupBelow();
}

void Body::OnDisable() {
  // If the node stays active, only this component goes, and what hangs below has to find another
  // body.
  if (node().activeInHierarchy()) RegroupBelow();
  // Only a callback that meddles with a tree while it is being switched off leaves any behind.
  while (b2Fixture* fixture = handle->GetFixtureList()) ColliderOf(*fixture).Detach();
  PhysicsWorld& world = PhysicsWorld::Get();
  world.bodies.Remove(seat);
  world.box2d.DestroyBody(std::exchange(handle, nullptr));
  transform().Watch(false);
  hasOwnMotion = isCarried = false;
}

void Body::OnReparented() { RegroupBelow(); }

// Begins with the node itself; to find the body above one, pass the node's parent. A body that has
// no Box2D body at the moment is passed over.
Body* Body::Around(const Node* node) {
  for (; node; node = node->parent()) {
    Body* body = node->GetComponent<Body>();
    if (body && body->handle && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

// A body joins the list after those above it, so that one walk places parents before their children.
void Body::TakeSeat() {
  Roster<Body>& bodies = PhysicsWorld::Get().bodies;
  bodies.Remove(seat);
  bodies.Add(*this, seat);
  carrier = Around(node().parent());
  // A hand below an arm below a torso all get the torso as their family. If the torso has
  // `_selfCollision` set it has no family, and the arm founds one for itself and the hand.
  family = carrier && carrier->family ? carrier->family : Ref<Body>(_selfCollision ? nullptr : this);
}

void Body::RegroupBelow() {
  // Parents have to come before their children here, since `TakeSeat` copies the carrier's family.
  for (Body* body : node().GetComponentsInChildren<Body>()) {
    if (body->handle) body->TakeSeat();
  }
  for (Collider* collider : node().GetComponentsInChildren<Collider>()) {
    if (collider->isActiveAndEnabled()) collider->Attach();
  }
}

void Body::Wake() {
  // Most often it is busy already: its own node, or one above it, moving with it.
  Roster<Body>& bodies = PhysicsWorld::Get().bodies;
  if (bodies.IsIdle(seat)) bodies.SetIdle(seat, false);
}

void Body::ApplyFields() {
  if (!handle) return;
  Wake();
  // Compared before the setters below overwrite the old values.
  const bool changesType = handle->GetType() != ToBox2D(_type);
  const bool changesRole = changesType || handle->IsEnabled() != _simulated;
  handle->SetType(ToBox2D(_type));
  handle->SetEnabled(_simulated);
  handle->SetFixedRotation(_fixedRotation);
  handle->SetBullet(_continuous);
  handle->SetLinearDamping(std::max(Limited(_drag, LARGEST_FACTOR), 0.0f));
  handle->SetAngularDamping(std::max(Limited(_angularDrag, LARGEST_FACTOR), 0.0f));
  const float gravityScale = Limited(_gravityScale, LARGEST_FACTOR);
  // Box2D does not wake a body when its gravity scale changes: one asleep in mid-air at scale 0
  // would go on hanging there.
  if (changesRole || gravityScale != handle->GetGravityScale()) handle->SetAwake(true);
  handle->SetGravityScale(gravityScale);
  // Comes after `SetType` and `SetFixedRotation`, as both make Box2D work out the mass from the
  // shapes again.
  ApplyMass();
  if (changesType) NoteOwnMotion();
  if (changesRole) Teleport(nodePose());
}

void Body::ApplyMass() {
  if (!handle || _type != BodyType::Dynamic) return;
  const MassSpread spread = SpreadOf(*handle);
  const Vec2 center = Limited(_centerOfMass.value_or(spread.center), WORLD_REACH);
  // Zero, a negative number and NaN all end up as `LIGHTEST`.
  const float mass = Clamp(Limited(_mass, HEAVIEST), LIGHTEST, HEAVIEST);
  // Box2D takes the inertia about the origin, subtracts the centre's share again, and aborts if nothing is left.
  const float inertia = std::max(spread.inertia, 1e-4f * (1 + SqrLength(center)));
  // With mass 2, inertia 0.5 and a centre 3 away this passes 2 * (0.5 + 9) = 19; Box2D takes off 2
  // * 9 and keeps 1. The floor above grows with the distance, because the difference of two large
  // floats loses more to rounding.
  const b2MassData data{mass, ToBox2D(center), mass * (inertia + SqrLength(center))};
  Wake();
  handle->SetMassData(&data);
}

bool Body::Accepts(bool isSound, const char* what) const {
  if (!isSound) Log::Warning("[Physics] {} was given an impossible {}", DebugName(), what);
  return isSound;
}

void Body::Set(float& field, float value, const char* what) {
  // NaN equals nothing, itself included, so it gets as far as `Accepts` and is refused there.
  if (field == value || !Accepts(std::isfinite(value), what)) return;
  field = value;
  ApplyFields();
}

void Body::SetType(BodyType type) {
  if (std::exchange(_type, type) != type) ApplyFields();
}

void Body::SetSimulated(bool simulated) {
  if (std::exchange(_simulated, simulated) != simulated) ApplyFields();
}

void Body::SetMass(float mass) { Set(_mass, mass, "mass"); }
void Body::SetDrag(float drag) { Set(_drag, drag, "drag"); }
void Body::SetAngularDrag(float drag) { Set(_angularDrag, drag, "drag"); }
void Body::SetGravityScale(float scale) { Set(_gravityScale, scale, "gravity scale"); }

Vec2 Body::centerOfMass() const { return _centerOfMass.value_or(handle ? SpreadOf(*handle).center : Vec2(0)); }

void Body::SetCenterOfMass(Vec2 center) {
  if (!Accepts(IsInWorld(center), "centre of mass")) return;
  _centerOfMass = center;
  ApplyMass();
}

bool Body::isAwake() const { return handle && handle->IsAwake(); }

Vec2 Body::position() {
  if (!handle) return transform().position();
  FollowNode();
  return current.position;
}

float Body::rotation() {
  if (!handle) return transform().rotation();
  FollowNode();
  return current.rotation;
}

void Body::SetPosition(Vec2 position) {
  if (!Accepts(IsInWorld(position), "position")) return;
  // The body's own rotation, read before the node is touched. The node may lag behind between
  // steps, and its angle would turn the body back.
  const float degrees = rotation();
  transform().SetPosition(position);
  if (handle) Teleport({position, degrees});
}

void Body::SetRotation(float degrees) {
  if (!Accepts(std::isfinite(degrees), "rotation")) return;
  const Vec2 place = position();
  transform().SetRotation(degrees);
  if (handle) Teleport({place, degrees});
}

Vec2 Body::velocity() const { return handle ? FromBox2D(handle->GetLinearVelocity()) : firstVelocity; }

float Body::spin() const { return handle ? handle->GetAngularVelocity() * RAD_TO_DEG : firstSpin; }

void Body::SetVelocity(Vec2 velocity) {
  if (!Accepts(IsFinite(velocity), "velocity")) return;
  if (!handle) {
    firstVelocity = velocity;
    return;
  }
  Wake();
  handle->SetLinearVelocity(ToBox2D(Limited(velocity, FASTEST)));
  NoteOwnMotion();
}

void Body::SetSpin(float degreesPerSecond) {
  if (!Accepts(std::isfinite(degreesPerSecond), "spin") || _fixedRotation) return;
  if (!handle) {
    firstSpin = degreesPerSecond;
    return;
  }
  Wake();
  // A carried body has its carrier's speed on loan. Left in, `NoteOwnMotion` would take it for the
  // body's own, and the body would drift away from its carrier.
  if (isCarried) handle->SetLinearVelocity(b2Vec2_zero);
  handle->SetAngularVelocity(Limited(degreesPerSecond * DEG_TO_RAD, FASTEST));
  NoteOwnMotion();
}

void Body::NoteOwnMotion() {
  const bool ledNode = leadsNode();
  isCarried = false;
  // A kinematic body with a speed of its own is moved by Box2D; with both speeds at zero it goes
  // back to following its node.
  hasOwnMotion = _type == BodyType::Kinematic && (velocity() != Vec2(0) || spin() != 0);
  // When the lead changes hands, the body starts from where the node stands.
  if (ledNode != leadsNode()) Teleport(nodePose());
}

void Body::AddForce(Vec2 force) {
  if (!Accepts(IsFinite(force), "force") || !handle || !_simulated) return;
  Wake();
  handle->ApplyForceToCenter(ToBox2D(Limited(force, STRONGEST)), true);
}

void Body::AddTorque(float torque) {
  if (!Accepts(std::isfinite(torque), "torque") || !handle || !_simulated) return;
  Wake();
  handle->ApplyTorque(Limited(torque, STRONGEST), true);
}

void Body::AddImpulse(Vec2 impulse) {
  if (!Accepts(IsFinite(impulse), "impulse") || !handle || !_simulated || _type != BodyType::Dynamic) return;
  Wake();
  handle->ApplyLinearImpulseToCenter(ToBox2D(Limited(impulse, STRONGEST)), true);
  // Sent through the setter for its limit: an impulse of 1e6 along one axis on a resting mass of 1
  // leaves a speed of 1e4.
  SetVelocity(velocity());
}

void Body::AddTorqueImpulse(float impulse) {
  if (!Accepts(std::isfinite(impulse), "impulse") || !handle || !_simulated || _type != BodyType::Dynamic) return;
  Wake();
  handle->ApplyAngularImpulse(Limited(impulse, STRONGEST), true);
  handle->SetAngularVelocity(Limited(handle->GetAngularVelocity(), FASTEST));
}

Vec2 Body::ClosestPoint(Vec2 point) {
  std::optional<Vec2> best;
  for (Collider* collider : node().GetComponentsInChildren<Collider>()) {
    // The search also finds colliders further down that belong to another body.
    if (collider->body() != this || !collider->isActiveAndEnabled()) continue;
    const Vec2 candidate = collider->ClosestPoint(point);
    if (!best || Distance(candidate, point) < Distance(*best, point)) best = candidate;
  }
  return best.value_or(position());
}

Body::Pose Body::nodePose() const { return {transform().position(), transform().rotation()}; }

void Body::Teleport(Pose pose) {
  Wake();
  isSettled = false;
  // Noted even when the pose is refused below, so that `FollowNode` does not try the same one
  // again.
  seenRevision = transform().revision();
  written = shown = nodePose();
  if (Accepts(IsInWorld(pose.position) && std::isfinite(pose.rotation), "pose")) {
    Place(*handle, pose.position, pose.rotation);
    current = pose;
  }
  // With both ends equal the node jumps to the new place and does not glide there.
  previous = current;
}

void Body::FollowNode() {
  if (transform().revision() == seenRevision) return;
  const Pose now = nodePose();
  // The revision may change while the pose stays the same, and then there is nothing to follow.
  if (now == shown) {
    seenRevision = transform().revision();
    return;
  }
  // The node lags behind the body for most of a frame. Turning it then must not pull the body back as well.
  const bool hasMoved = now.position != shown.position, hasTurned = now.rotation != shown.rotation;
  // `Teleport` overwrites `previous`. The half that nobody touched gets its old value back below,
  // so that it goes on gliding.
  const Pose before = previous;
  // Say the body is at x = 10 and its node is shown at 9.5. If a script only turns the node, x
  // still equals what was shown, and the body keeps its 10.
  Teleport({hasMoved ? now.position : current.position, hasTurned ? now.rotation : current.rotation});
  if (!hasMoved) previous.position = before.position;
  if (!hasTurned) previous.rotation = before.rotation;
}

void Body::MoveNode(float stepFraction) {
  if (!leadsNode()) return;
  // Counted back from `current`, so that a fraction of 1 gives exactly that pose. From x = 4 to x
  // = 8, a fraction of 0.25 has a lag of 0.75 and gives 5.
  const float lag = 1 - stepFraction;
  const Pose pose{LerpUnclamped(current.position, previous.position, lag),
                  LerpUnclamped(current.rotation, previous.rotation, lag)};
  isSettled = previous == current;
  if (pose == written && transform().revision() == seenRevision) return;
  movingItsNode = this;
  // At the very pose of the last step, the transform saved then is put back. Any other pose, or a
  // restore that is refused, goes through `SetPose`.
  if (!HasSameBits(pose, stepPose) || !transform().Restore(stepSnapshot)) {
    transform().SetPose(pose.position, pose.rotation);
  }
  movingItsNode = nullptr;
  written = pose;
  // Read back and not copied from `pose`: on its way through the parent's transform it may change
  // in the last bits, which `FollowNode` would take for a move from outside.
  shown = nodePose();
  seenRevision = transform().revision();
}

void Body::BeforeStep() {
  // Awake, it may fall asleep in this step after moving a little.
  isSettled = false;
  FollowNode();
  // Set after `FollowNode`, which may still change `current`.
  previous = current;
  if (_type != BodyType::Kinematic || hasOwnMotion) return;
  // Merely put back after each step, it would hit things at no speed and leave behind what is jointed to it.
  const Vec2 pace = carrier && (carrier->leadsNode() || carrier->isCarried) ? carrier->velocity() : Vec2(0);
  handle->SetLinearVelocity(ToBox2D(pace));
  isCarried = pace != Vec2(0);
}

void Body::AfterStep() {
  if (leadsNode()) {
    current = {FromBox2D(handle->GetPosition()), handle->GetAngle() * RAD_TO_DEG};
    MoveNode(1);
    // Pose and snapshot are saved after `MoveNode` has placed the node, so that the two belong
    // together.
    stepPose = current;
    transform().Save(stepSnapshot);
  } else if (isCarried) {
    // The step has moved the body by its borrowed speed, but the node says where it belongs.
    // `FollowNode` would not do: it returns early if the node has not moved, and the drift would
    // stay.
    Teleport(nodePose());
  } else {
    FollowNode();
  }
}

}  // namespace sv
