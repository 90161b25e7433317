#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sv {

/// The course of a level for the run's map line: points from the start to the finish, in order.
struct MapInfo {
  MapInfo() = default;
  explicit MapInfo(std::vector<Ref<Node>> points) : mapPoints(std::move(points)) {}
  void Describe(Fields& fields);

  bool hasMapPoints() const { return !mapPoints.empty(); }

  std::vector<Ref<Node>> mapPoints;
};

}  // namespace sv
