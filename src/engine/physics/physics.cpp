/*
 * Answers questions about the physics world without stepping it. Both casts first let the world
 * follow moved nodes, then search Box2D's tree: a ray narrows down to the nearest fixture, while a
 * circle is swept against each convex piece near its path and the hits are merged into one per
 * collider. The rest reads or changes the layer rules and sums up the state of the bodies.
 */
#include "engine/physics/physics.h"

#include <bit>

#include "engine/physics/collider.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

/// What "unlimited" comes to.
constexpr float LONGEST_CAST = 1e4f;

class NearestOnRay : public b2RayCastCallback {
 public:
  NearestOnRay(LayerMask layers, float length) : layers(layers), length(length) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float PASS_OVER = -1;
    Collider& collider = ColliderOf(*fixture);
    if (!layers.Contains(collider.node().layer())) return PASS_OVER;
    hit = {&collider, FromBox2D(point), FromBox2D(normal), fraction * length};
    // Cuts the ray off here, so a later report is no farther away and may overwrite the hit.
    return fraction;
  }

  std::optional<Hit> hit;

 private:
  LayerMask layers;
  float length;
};

/// Advances the circle by as much as is certainly free, until it touches the convex piece or is past it.
std::optional<Hit> Sweep(const b2FixtureProxy& piece, Vec2 start, float radius, Vec2 direction, float length) {
  constexpr int MOST_ADVANCES = 32;
  constexpr float TOUCHING = 1e-3f;
  float travelled = 0;
  for (int i = 0; i < MOST_ADVANCES && travelled <= length; ++i) {
    const Vec2 center = start + direction * travelled;
    const Vec2 point = ClosestPointOf(*piece.fixture, piece.childIndex, center);
    const Vec2 normal = Normalized(center - point);
    const float gap = Distance(center, point) - radius;
    // A centre inside the piece is its own closest point, which makes the gap minus the radius and
    // so a hit at once.
    if (gap < TOUCHING) return Hit{&ColliderOf(*piece.fixture), point, normal, travelled};
    const float approach = -Dot(direction, normal);
    // Heading away or sideways, the circle cannot get nearer to a convex piece. A zero direction
    // ends here too, so an overlap takes a single test.
    if (approach <= 0) break;
    // The convex piece lies wholly behind the plane through the point, so nothing can be touched
    // before the gap to it is closed. A gap of 3 at an approach of 0.5 allows an advance of 6.
    travelled += gap / approach;
  }
  return std::nullopt;
}

/// Keeps the list in order and each collider in it once.
void Merge(std::vector<Hit>& hits, const Hit& hit, Vec2 start) {
  // At equal distances, as in an overlap where each is 0, the point closer to the start goes
  // first. The same rank picks which piece speaks for a collider.
  const auto rank = [&](const Hit& one) { return std::pair(one.distance, SqrLength(one.point - start)); };
  if (const auto known = std::ranges::find(hits, hit.collider, &Hit::collider); known != hits.end()) {
    if (rank(*known) <= rank(hit)) return;
    hits.erase(known);
  }
  hits.insert(std::ranges::upper_bound(hits, rank(hit), {}, rank), hit);
}

}  // namespace

std::optional<Hit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  const float length = std::min(distance, LONGEST_CAST);
  const Vec2 end = origin + Normalized(direction) * length;
  // Box2D asserts that a ray has some length, so one that is nearly a point must end here.
  if (!IsInWorld(origin) || !IsFinite(end) || length <= 0 || Distance(origin, end) < 1e-6f) return std::nullopt;
  PhysicsWorld& world = PhysicsWorld::Get();
  world.FollowNodes();
  NearestOnRay nearest(layers, length);
  world.box2d.RayCast(&nearest, ToBox2D(origin), ToBox2D(end));
  return nearest.hit;
}

void Physics::CircleCast(Vec2 center, float radius, Vec2 direction, float distance, LayerMask layers,
                         std::vector<Hit>& hits) {
  hits.clear();
  const float length = std::min(distance, LONGEST_CAST);
  const Vec2 heading = Normalized(direction);
  const Vec2 end = center + heading * length;
  // Length 0 passes, as OverlapCircle needs it. The negated test of the radius catches NaN as
  // well.
  if (!IsInWorld(center) || !IsFinite(end) || length < 0 || !(radius >= 0)) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  world.FollowNodes();
  // The cap keeps the box finite for an infinite radius.
  const Rect swept = Rect{center, center}.Including(end).Expanded(std::min(radius, WORLD_REACH));
  ForEachPiece(world.box2d, {ToBox2D(swept.min), ToBox2D(swept.max)}, [&](const b2FixtureProxy& piece) {
    if (!layers.Contains(ColliderOf(*piece.fixture).node().layer())) return;
    if (const auto hit = Sweep(piece, center, radius, heading, length)) Merge(hits, *hit, center);
  });
}

bool Physics::LayersCollide(Layer a, Layer b) { return PhysicsWorld::Get().layers.Collide(a, b); }

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) { PhysicsWorld::Get().SetLayersCollide(a, b, collide); }

uint64_t Physics::Hash() {
  uint64_t hash = 0xcbf29ce484222325;
  for (const b2Body* body = PhysicsWorld::Get().box2d.GetBodyList(); body; body = body->GetNext()) {
    const b2Vec2 place = body->GetPosition(), velocity = body->GetLinearVelocity();
    // Takes the bits of each float, so the smallest drift shows and 0 differs from -0. The order
    // of Box2D's body list counts too.
    for (const float value : {place.x, place.y, body->GetAngle(), velocity.x, velocity.y, body->GetAngularVelocity()}) {
      hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3;
    }
  }
  return hash;
}

double Physics::solverMilliseconds() { return PhysicsWorld::Get().solverMilliseconds; }

}  // namespace sv
