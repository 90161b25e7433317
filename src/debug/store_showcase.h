#pragma once

#include "engine/scene/component.h"

namespace sv {

/// For the scene Test/Store: opens the single-offer popup at each of its offers, as the game opens it: the three
/// starter packs and the permanent boosters with their expiry ("Starter1" to "Starter3", "PermaBooster"), the chest
/// key as the run chest does ("Key"), and an offer of no item of its own ("Other").
class StoreShowcase : public Component {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace sv
