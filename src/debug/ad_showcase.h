#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Works the buttons of the scene Test/Ads, which opens what the game opens only in later parts of it: the energy
/// offer, the bonus popups, the ad loading and counter popups. Its actions are "Drain", "Fill", "CoinBonus",
/// "FreeBonus", "ShardBonus", "DiscountBonus", "Loading" and "Counter".
class AdShowcase : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  static void ShowBonus(int which, bool isFree);
};

}  // namespace sv
