#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Marks a button as a tab.
class TabButton : public Component {};

}  // namespace sv
