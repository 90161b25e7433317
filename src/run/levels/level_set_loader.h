#pragma once

#include <memory>

namespace sv {

class SimpleLevelSet;

/// Chooses between the built-in campaign and the downloaded levels sheet, and keeps the choice across scene loads.
class LevelSetLoader {
 public:
  /// The built-in set whole, unless there is a sheet and all of it is sound. Its branches are initialised.
  static std::shared_ptr<SimpleLevelSet> Load(const std::shared_ptr<SimpleLevelSet>& builtIn);
  /// New sheets have arrived: the next `Load` reads them.
  static void ForceReloadCSVs();
};

}  // namespace sv
