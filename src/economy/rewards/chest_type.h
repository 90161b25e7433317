#pragma once

namespace sv {

/// The colours of a lootbox chest, which say how rich it is.
enum class ChestType { Yellow, Blue, Red, Green };

}  // namespace sv
