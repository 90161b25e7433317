#pragma once

namespace sv {

/// What a destructible is made of.
enum class MaterialType { Wood, Stone, Metal };

}  // namespace sv
