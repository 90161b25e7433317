#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "run/levels/level_goal.h"

namespace sv {

class Destructible;
class Zombie;

/// The root of a spawned level: its goal, theme and tuning, and the objects that lie outside its segments.
// TODO(#5): the level's segments, streaming, checkpoints and entity sequences.
class LevelManager : public Component {
 public:
  enum class Theme { None, Snow, SnowSunset, GreenHills, Scrapyard, GreenIceHills, CherryBlossoms, SandyDesert, Lava };

  void Describe(Fields& fields) override;

  LevelGoal goal = LevelGoal::Sprint;
  Theme theme = Theme::Snow;
  /// Scales the avalanche's speed.
  float doomwallSpeedMod = 1;
  float fuelConsumptionMod = 1;
  std::vector<Ref<Zombie>> globalZombies;
  std::vector<Ref<Destructible>> globalDestructibles;
};

}  // namespace sv
