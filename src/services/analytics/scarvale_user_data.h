#pragma once

#include "services/analytics/a_user_data.h"

namespace sv {

/// What the game's tracker knows of the player.
// TODO(#12): the user properties.
class ScarvaleUserData : public AUserData {
 public:
  void InitializeUserData() override {}
  bool IsValid() const override { return true; }
  void Populate(EventData&) const override {}
};

}  // namespace sv
