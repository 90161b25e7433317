#pragma once

#include "engine/scene/component.h"

namespace sv {

/// For the scene Test/Lootbox: opens the lootbox popup, which the game itself never opens, as a basic chest of coins,
/// gems and energy ("Basic"), a rare one of a weapon, a machine, a pilot and boosters ("Rare"), an epic one of two
/// pages of shards that complete a weapon, an unlock and a coin bonus ("Epic"), and an empty one with a title of its
/// own ("Titled").
class LootboxShowcase : public Component {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace sv
