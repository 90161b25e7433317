#pragma once

#include <map>
#include <optional>
#include <string>

#include "baking/entry.h"
#include "sound/layer.h"
#include "sound/score.h"

namespace sv {

class Recipe;
using RecipeBook = std::map<std::string, Recipe>;

/// How one clip is made: synthesised layers, a score and other clips, mixed and mastered.
class Recipe {
 public:
  /// Reads every recipe under `folder`. Throws "file:line: message" on the first mistake.
  static RecipeBook ReadAll(const std::filesystem::path& folder);

  Recipe(std::string name, const Entry& entry);

  /// Changes whenever this recipe, or one that it quotes, does.
  uint64_t Hash(const RecipeBook& book, uint64_t seed) const;
  Channels Render(const RecipeBook& book, const std::filesystem::path& soundFont) const;

 private:
  /// Another clip, mixed into this one.
  struct Quote {
    Entry where;
    std::string name;
    std::vector<double> starts;
    double gain;
  };

  void ReadLayer(const Entry& entry);
  void CheckQuotes(const RecipeBook& book, size_t depth) const;
  Samples MixLayers(const RecipeBook& book, const std::filesystem::path& soundFont) const;

  std::string name;
  std::string source;
  double seconds;
  bool loops;
  bool isStereo;
  double decibels;
  double drive;
  double reverb;
  std::optional<Score> score;
  std::vector<Layer> layers;
  std::vector<Quote> quotes;
};

}  // namespace sv
