#pragma once

#include "engine/scene/component.h"

namespace sv {

/// The tools for filming the game, kept where a developer adds them. They do nothing in a build.
class MarketingTools : public Component {};

}  // namespace sv
