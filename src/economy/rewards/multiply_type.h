#pragma once

namespace sv {

/// What the player gave to have the run chest multiplied.
enum class MultiplyType { NONE, AD, GEM };

}  // namespace sv
