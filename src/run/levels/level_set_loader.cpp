/*
 * Picks the set of levels to play once and keeps it in a global `Choice`, which later loads reuse
 * until `ForceReloadCSVs` empties it.
 */
#include "run/levels/level_set_loader.h"

#include "engine/prelude.h"
#include "gamedata/data_loader.h"
#include "run/levels/simple_level_set.h"

namespace sv {
namespace {

struct Choice {
  std::shared_ptr<SimpleLevelSet> levels;
  std::string_view source;
};

Choice Choose(const std::shared_ptr<SimpleLevelSet>& builtIn) {
  if (!DataLoader::HasFiles()) return {builtIn, "Resources"};
  // The sheet is read into a copy, so the built-in set keeps its own levels.
  auto copy = std::make_shared<SimpleLevelSet>(*builtIn);
  const bool isSound = SimpleLevelSet::LoadDataFromCSV(DataLoader::LoadFile(DataLoader::LEVELS_FILENAME), *copy, false);
  return isSound ? Choice{copy, "CSV"} : Choice{builtIn, "template, due to parse error"};
}

}  // namespace

std::shared_ptr<SimpleLevelSet> LevelSetLoader::Load(const std::shared_ptr<SimpleLevelSet>& builtIn) {
  Choice& choice = Global<Choice>();
  choice = choice.levels ? Choice{choice.levels, "cache"} : Choose(builtIn);
  Log::Info("[LevelController] Loading {} from {}.", builtIn->assetName(), choice.source);
  choice.levels->InitializeBranches();
  return choice.levels;
}

// A `Choice` without levels makes the next `Load` choose again. Sets already handed out live on
// through their shared pointers.
void LevelSetLoader::ForceReloadCSVs() { Global<Choice>() = {}; }

}  // namespace sv
