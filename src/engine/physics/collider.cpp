/*
 * Turns a collider's shape into Box2D fixtures and keeps them matching the node tree. `Attach`
 * picks the host, either the nearest body's or a static Box2D body that the collider makes and
 * owns, then `Rebuild` works out the frame, drops the old fixtures and calls `Build`. The subclass
 * answers through the `Add` methods, which place the points with that frame and end in
 * `AddFixture`. A move of the node only marks the collider busy, and `FollowNode` later rebuilds
 * if the frame really differs. Queries go through `CatchUp` first, so they see moves made since
 * the last step.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/world/physics_world.h"
#include "engine/prelude.h"

namespace sv {
namespace {

// Box2D aborts on a shorter edge or a smaller polygon.
constexpr float SHORTEST_EDGE = 1.5f * b2_linearSlop;
constexpr float SMALLEST_AREA = 1e-4f;

// Negative values and NaN fail the comparison and become 0; infinity becomes 1e6.
float Coefficient(float value) { return value > 0 ? std::min(value, 1e6f) : 0; }

// A flip turns the shape about its upright axis, so the width shrinks with the cosine: 180 degrees
// mirrors x and makes the determinant negative, and near 90 the width all but vanishes.
Affine Stretch(Vec2 scale, float flip) {
  return {{flip == 0 ? scale.x : scale.x * std::cos(flip * DEG_TO_RAD), 0}, {0, scale.y}};
}

// The right-hand factor applies first: scale and flip, then rotation and position.
Affine LocalFrame(const Transform& transform) {
  const Vec2 right = Direction(transform.localRotation());
  return Affine{right, Perpendicular(right), transform.localPosition()} *
         Stretch(transform.localScale(), transform.flip());
}

/// Moves points into a body's space, less those too near the one before. Leaves none if one is out of this world.
void PlacePoints(std::span<const Vec2> points, const Affine& frame, Vec2 offset, std::vector<b2Vec2>& placed) {
  // Each point is measured from the last one kept, not the last one given. With a slop of 0.005
  // the limit is 0.0075, so of points at 0, 0.005 and 0.010 the middle one goes and the third
  // stays.
  placed.clear();
  for (const Vec2& point : points) {
    const Vec2 next = frame.Point(point + offset);
    if (!IsInWorld(next)) return placed.clear();
    if (placed.empty() || Distance(next, FromBox2D(placed.back())) > SHORTEST_EDGE) placed.push_back(ToBox2D(next));
  }
}

// A fan of triangles from the first corner, positive when counter-clockwise. Fewer than three
// corners give 0, which `AddConvex` turns away.
float SignedArea(std::span<const b2Vec2> corners) {
  float twice = 0;
  for (size_t i = 2; i < corners.size(); ++i) twice += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return twice / 2;
}

/// Filled in by hand, because `b2PolygonShape::Set` aborts when its hull comes out flat.
b2PolygonShape PolygonOf(std::span<const b2Vec2> counterClockwise) {
  // The corners must be convex, counter-clockwise and no more than Box2D's array of eight holds.
  b2PolygonShape shape;
  shape.m_count = static_cast<int>(counterClockwise.size());
  for (int i = 0; i < shape.m_count; ++i) {
    shape.m_vertices[i] = counterClockwise[i];
    // Crossing an edge with 1 turns it to the right, which is outward here: a bottom edge (1, 0)
    // gives (0, -1).
    shape.m_normals[i] = b2Cross(counterClockwise[(i + 1) % shape.m_count] - counterClockwise[i], 1.0f);
    shape.m_normals[i].Normalize();
    // Adds up to the mean of the corners, which lies inside any convex outline.
    shape.m_centroid += 1.0f / static_cast<float>(shape.m_count) * counterClockwise[i];
  }
  return shape;
}

}  // namespace

void Collider::Describe(Fields& fields) {
  fields("offset", _offset);
  fields("trigger", _trigger);
  fields("friction", _friction);
  fields("bounciness", _bounciness);
}

// While attached, this is the body that the fixtures are on; otherwise it is looked up in the
// tree.
Body* Collider::body() const { return host ? attachedBody.get() : node().GetComponentInParent<Body>(); }

void Collider::SetTrigger(bool isTrigger) {
  // Box2D gets the sensor flag when a fixture is made, and `Rebuild` also moves the collider in or
  // out of the trigger roster.
  if (std::exchange(_trigger, isTrigger) != isTrigger) Rebuild();
}

void Collider::SetFriction(float friction) {
  // Switched off, it just keeps the value for `AddFixture` to read later.
  if (std::exchange(_friction, friction) == friction || !host) return;
  for (b2Fixture* fixture : fixtures) fixture->SetFriction(Coefficient(friction));
  // A contact stores its mixed friction when it begins, so present ones have to mix it again.
  for (b2ContactEdge* edge = host->GetContactList(); edge; edge = edge->next) edge->contact->ResetFriction();
  WakeWithNeighbours(*host);
}

Rect Collider::bounds() {
  CatchUp();
  std::optional<Rect> all;
  for (const b2Fixture* fixture : fixtures) {
    const b2Shape& shape = *fixture->GetShape();
    // Box2D's box around a polygon includes its skin, which is taken off again; a circle's radius
    // is its real size.
    const float skin = shape.GetType() == b2Shape::e_circle ? 0 : shape.m_radius;
    for (int child = 0; child < shape.GetChildCount(); ++child) {
      b2AABB box;
      shape.ComputeAABB(&box, host->GetTransform(), child);
      const Rect part = Rect{FromBox2D(box.lowerBound), FromBox2D(box.upperBound)}.Expanded(-skin);
      all = all.value_or(part).Including(part.min).Including(part.max);
    }
  }
  return all.value_or(Rect::FromCenter(transform().position(), Vec2(0)));
}

// Box2D finds no point inside a chain, so a line contains nothing.
bool Collider::Contains(Vec2 point) {
  CatchUp();
  return IsFinite(point) &&
         std::ranges::any_of(fixtures, [&](const b2Fixture* fixture) { return fixture->TestPoint(ToBox2D(point)); });
}

Vec2 Collider::ClosestPoint(Vec2 point) {
  CatchUp();
  std::optional<Vec2> best;
  for (const b2Fixture* fixture : fixtures) {
    // A chain has one child for each segment. A point out of the world skips them all and gets the
    // node's position.
    for (int child = 0; IsInWorld(point) && child < fixture->GetShape()->GetChildCount(); ++child) {
      const Vec2 candidate = ClosestPointOf(*fixture, child, point);
      if (!best || Distance(candidate, point) < Distance(*best, point)) best = candidate;
    }
  }
  return best.value_or(transform().position());
}

void Collider::AddCircle(float radius) {
  b2CircleShape shape;
  shape.m_p = ToBox2D(frame.Point(_offset));
  // The longer axis decides: radius 0.5 under a scale of (2, 1) becomes 1.
  shape.m_radius = radius * std::max(Length(frame.x), Length(frame.y));
  // NaN fails both comparisons, so it makes no fixture either.
  const bool isSound = shape.m_radius > b2_linearSlop && shape.m_radius < WORLD_REACH;
  if (isSound && IsInWorld(FromBox2D(shape.m_p))) AddFixture(shape);
}

void Collider::AddBox(Vec2 size) {
  // Box2D keeps polygons this far apart. At their full size, boxes stacked edge to edge would shove each other over.
  constexpr float GAP = 2 * b2_polygonRadius - b2_linearSlop;
  // The gap is in world units, so it is divided by the scale that the frame will multiply back in.
  // With a gap of 0.015, a length of 1 at scale 2 gives a half of 0.49625, or 0.9925 in the world
  // instead of 1. Lengths up to four gaps stay whole, which also keeps a scale of 0 out of the
  // division.
  const auto halfInside = [](float length, float scale) {
    return (length * scale > 4 * GAP ? length - GAP / scale : length) / 2;
  };
  const Vec2 half(halfInside(size.x, Length(frame.x)), halfInside(size.y, Length(frame.y)));
  AddConvex(std::array{Vec2(-half.x, half.y), -half, Vec2(half.x, -half.y), half});
}

void Collider::AddConvex(std::span<const Vec2> corners) {
  // The buffer is shared by all colliders, so its points must be used up before another `Add`
  // call.
  std::vector<b2Vec2>& placed = PhysicsWorld::Get().scratchPoints;
  PlacePoints(corners, frame, _offset, placed);
  // `PlacePoints` compares neighbours along the list only; the closing edge is checked here.
  if (placed.size() > 1 && b2Distance(placed.front(), placed.back()) <= SHORTEST_EDGE) placed.pop_back();
  // Either the given order or a mirroring frame can make the corners clockwise.
  if (SignedArea(placed) < 0) std::ranges::reverse(placed);
  if (SignedArea(placed) > SMALLEST_AREA) AddFixture(PolygonOf(placed));
}

void Collider::AddLine(std::span<const Vec2> line) {
  std::vector<b2Vec2>& placed = PhysicsWorld::Get().scratchPoints;
  PlacePoints(line, frame, _offset, placed);
  if (placed.size() < 2) return;
  // Box2D's chains are solid on their right.
  if (frame.determinant() >= 0) std::ranges::reverse(placed);
  const int count = static_cast<int>(placed.size());
  // Told that the line runs straight on, Box2D lets things cross the seam to the next one without a bump.
  b2ChainShape shape;
  // The neighbours continue the end segments: (0, 0) to (1, 0) gets (-1, 0) before it and (2, 0)
  // after it.
  shape.CreateChain(placed.data(), count, 2 * placed[0] - placed[1], 2 * placed[count - 1] - placed[count - 2]);
  AddFixture(shape);
}

void Collider::AddFixture(const b2Shape& shape) {
  // Box2D clones the shape, so the caller's local one may go. Density stays at its default of 0;
  // the mass comes from the body's `ApplyMass`.
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.isSensor = _trigger;
  definition.friction = Coefficient(_friction);
  definition.restitution = std::min(Coefficient(_bounciness), 1.0f);
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixtures.push_back(host->CreateFixture(&definition));
}

std::vector<Vec2> Collider::WithOffset(std::vector<Vec2> outline) const {
  for (Vec2& point : outline) point += _offset;
  return outline;
}

void Collider::Attach() {
  Body* const next = Body::Around(&node());
  // Under the same body the fixtures stay, and only the filtering is renewed, since a new parent
  // can change the family.
  if (!host || next != attachedBody.get()) {
    Detach();
    PhysicsWorld& world = PhysicsWorld::Get();
    // Static is the default type of a definition.
    const b2BodyDef unmoving;
    attachedBody = next;
    host = next ? next->handle : world.box2d.CreateBody(&unmoving);
    if (!next) Place(*host, transform().position(), transform().rotation());
    // Given once and kept when switched off and on, so the callback order stays the same.
    if (serial == 0) serial = ++world.colliderCount;
    world.colliders.Add(*this, seat);
    transform().Watch(true);
    Rebuild();
  }
  Refilter();
}

void Collider::Detach() {
  if (!host) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  world.colliders.Remove(seat);
  world.triggers.Remove(triggerSeat);
  transform().Watch(false);
  RemoveFixtures();
  // The fixtures are gone by now, so the body spreads its mass without them. Only a static host is
  // the collider's own to destroy.
  attachedBody ? attachedBody->ApplyMass() : world.box2d.DestroyBody(host);
  host = nullptr;
  attachedBody = nullptr;
}

void Collider::RemoveFixtures() {
  for (b2Fixture* fixture : fixtures) host->DestroyFixture(fixture);
  fixtures.clear();
}

void Collider::Rebuild() {
  if (!host) return;
  Roster<Collider>& triggers = PhysicsWorld::Get().triggers;
  _trigger ? triggers.Add(*this, triggerSeat) : triggers.Remove(triggerSeat);
  // Must come before `Build`, because the `Add` methods read it.
  frame = FrameInBody();
  RemoveFixtures();
  Build();
  if (attachedBody) attachedBody->ApplyMass();
  if (!_trigger) WakeWithNeighbours(*host);
}

void Collider::Refilter() {
  if (!host) return;
  layerIndex = node().layer().index();
  family = attachedBody ? attachedBody->family.get() : nullptr;
  // Makes Box2D filter present contacts again and look for new pairs.
  for (b2Fixture* fixture : fixtures) fixture->Refilter();
  if (!_trigger) WakeWithNeighbours(*host);
}

// From local values, which stay exactly the same while the body moves.
Affine Collider::FrameInBody() const {
  // The host already carries the top node's position and rotation, so only its scale and flip go
  // in. Under a body scaled by 2, a child at (1, 0) with scale 0.5 lands at (2, 0) at full size.
  const Node* top = attachedBody ? &attachedBody->node() : &node();
  Affine stretch = Stretch(top->transform().scale(), top->transform().flip());
  if (top == &node()) return stretch;
  Affine below;
  for (const Node* step = &node(); step && step != top; step = step->parent()) {
    below = LocalFrame(step->transform()) * below;
  }
  return stretch * below;
}

void Collider::OnWatchedMove() {
  // Its body moving their node carries it along, and leaves that node worked out again: nothing for it to do.
  if (const Body* mover = Body::movingItsNode;
      mover && &mover->node() == &node() && attachedBody.id == mover->objectId()) {
    return;
  }
  // Most often it is busy already.
  Roster<Collider>& colliders = PhysicsWorld::Get().colliders;
  if (colliders.IsIdle(seat)) colliders.SetIdle(seat, false);
}

void Collider::FollowNode() {
  // The visit after a change does the work; the next one finds the same revision and goes idle.
  const uint32_t revision = transform().revision();
  if (std::exchange(seenRevision, revision) == revision) {
    // Until its node moves again.
    PhysicsWorld::Get().colliders.SetIdle(seat, true);
    return;
  }
  // A static collider's frame holds only scale and flip, so a plain move ends here without a
  // rebuild.
  if (!attachedBody) Place(*host, transform().position(), transform().rotation());
  // On its body's own node, only the node's scale and flip can change its frame in the body.
  const bool isOnBody = attachedBody && &attachedBody->node() == &node();
  if ((isOnBody ? Stretch(transform().scale(), transform().flip()) : FrameInBody()) != frame) Rebuild();
}

void Collider::CatchUp() {
  if (attachedBody) attachedBody->FollowNode();
  if (host) FollowNode();
}

}  // namespace sv
