#pragma once

#include <string>

namespace sv {

class SimpleLevelSet;

/// The set as `LevelSheetReader` reads it. The season pass's columns stay empty.
std::string LevelsSheet(const SimpleLevelSet& levels);

}  // namespace sv
