#pragma once

#include "engine/scene/component.h"

namespace sv {

/// The part of the filming tools that would run in the game. It does nothing in a build.
class RuntimeMarketingTools : public Component {};

}  // namespace sv
