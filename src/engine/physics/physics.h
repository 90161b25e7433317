#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layer.h"

namespace sv {

class Collider;

/// What a query found. Good for the rest of the callback.
struct Hit {
  Collider* collider;
  /// On the collider.
  Vec2 point;
  /// Away from the collider.
  Vec2 normal;
  /// How far the ray or circle travelled.
  float distance;
};

/// The simulation as a whole. Metres, seconds and degrees, y up; Settings/Physics holds its values.
///
/// Queries choose by layer alone, so they find triggers too. They see what has been moved or created since the last
/// step, and find nothing when given a number that is not finite.
class Physics {
 public:
  /// The nearest hit. A collider that the ray starts inside is passed over. `distance` may be `UNLIMITED`.
  static std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
  /// Replaces `hits` with every collider that the moving circle meets, each once, nearest first.
  static void CircleCast(Vec2 center, float radius, Vec2 direction, float distance, LayerMask layers,
                         std::vector<Hit>& hits);
  /// A circle cast of length 0: each hit's point is the one closest to the centre.
  static void OverlapCircle(Vec2 center, float radius, LayerMask layers, std::vector<Hit>& hits) {
    CircleCast(center, radius, Vec2(0), 0, layers, hits);
  }

  static bool LayersCollide(Layer a, Layer b);
  /// Holds for contacts and triggers, present ones included, and outlasts the scene.
  static void SetLayersCollide(Layer a, Layer b, bool collide);

  /// Of the poses and velocities of all bodies.
  static uint64_t Hash();
  /// Real time spent inside Box2D's step since the launch.
  static double solverMilliseconds();
};

}  // namespace sv
