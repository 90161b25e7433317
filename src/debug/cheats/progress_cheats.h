#pragma once

#include <string_view>

namespace sv {

/// Loads the gameplay scene afresh, so that every controller reads what a progress cheat has just changed. The load
/// happens at the end of this frame.
void ReloadGameplayScene(std::string_view control);

}  // namespace sv
