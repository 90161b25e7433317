#pragma once

#include <span>
#include <string>

namespace sv {

/// The keys that belong in the cloud copy of a save that has no registry of its own.
struct SaveKeys {
  static std::span<const std::string> INT_KEYS();
  static std::span<const std::string> STRING_KEYS();
  /// Counters whose difference alone is no reason to ask the player which of two saves to keep.
  static std::span<const std::string> MINOR_SAVE_KEYS();
};

}  // namespace sv
