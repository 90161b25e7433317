#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Where a developer checks the language files by hand. It does nothing in a build.
class LocalizationsChecker : public Component {};

}  // namespace sv
