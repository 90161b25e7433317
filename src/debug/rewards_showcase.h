#pragma once

#include "engine/scene/component.h"

namespace sv {

/// For the scene Test/Rewards: opens the items-obtained popup ("ShowOne", "ShowAll") and tries the cosmetics on
/// in turn ("NextOutfit").
class RewardsShowcase : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void NextOutfit();

  size_t outfit = 0;
};

}  // namespace sv
