#pragma once

// Only source files under engine/physics include this folder's Box2D headers.

#include <box2d/box2d.h>

#include "engine/base/math.h"

namespace sv {

class Collider;

/// Metres from the origin. Beyond it a float is coarser than the solver's tolerances.
constexpr float WORLD_REACH = 1e5f;

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }
/// False for NaN too.
inline bool IsInWorld(Vec2 point) { return std::abs(point.x) < WORLD_REACH && std::abs(point.y) < WORLD_REACH; }

inline Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

/// Box2D lets a sleeper lie when what it rests on is moved or changed by hand.
void WakeWithNeighbours(b2Body& body);
/// Teleports a body, unless the pose is impossible or the one it has.
void Place(b2Body& body, Vec2 position, float degrees);
/// On or in one convex piece of a fixture.
Vec2 ClosestPointOf(const b2Fixture& fixture, int child, Vec2 point);

/// Visits the convex pieces that may reach into the box. `b2World::QueryAABB` would not tell which edge of a chain.
template <class Visit>
void ForEachPiece(const b2World& world, const b2AABB& box, Visit visit) {
  struct Visitor {
    bool QueryCallback(int proxy) {
      visit(*static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy)));
      return true;
    }

    const b2BroadPhase& tree;
    Visit& visit;
  } visitor{world.GetContactManager().m_broadPhase, visit};
  visitor.tree.Query(&visitor, box);
}

}  // namespace sv
