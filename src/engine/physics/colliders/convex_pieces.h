#pragma once

#include <vector>

#include "engine/base/math.h"

namespace sv {

/// Cuts an outline into convex pieces of at most eight corners. Gives none for one that has no area or crosses itself.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline);

}  // namespace sv
