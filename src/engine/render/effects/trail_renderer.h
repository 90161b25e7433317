#pragma once

#include "engine/render/effects/ribbon.h"

namespace sv {

/// A band that starts at the node and follows where it has lately been. Being disabled clears it.
class TrailRenderer : public Ribbon {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(DrawList& list) override;

  /// While off, what is there fades away. Switching it on again starts a new trail.
  void SetEmitting(bool isEmitting);
  /// Call it after a teleport.
  void Clear() { marks.clear(); }

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  /// Seconds that a point lasts.
  float _lifetime = 0.5f;
  /// Metres between points.
  float _minDistance = 0.15f;
  bool _emitting = true;

  /// Oldest first.
  std::vector<Mark> marks;
  std::vector<Vec2> path;
};

}  // namespace sv
