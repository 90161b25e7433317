#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Works the buttons of the scene Test/RateMe, which asks for a rating as only the debug menu does in the game.
/// Its actions are "Ask" (forced, as the debug menu asks) and "Reset" (the debug menu's reset).
class RateMeShowcase : public Component {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace sv
