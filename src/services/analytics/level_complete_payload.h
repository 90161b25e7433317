#pragma once

#include <string_view>

#include "services/analytics/event_data.h"

namespace sv {

/// What only the caller knows of a run that has ended.
struct RunReport {
  /// 0 for an event's level and the tutorial's.
  int levelNumber = 0;
  std::string_view worldID;
  bool isWin = false;
  std::string_view lossReason;
  int currencySpent = 0;
  int reviveCount = 0;
};

/// The report, with what the game's records say of that run. Empty, with a warning, when one of them is missing.
EventData LevelCompletePayload(const RunReport& run);

}  // namespace sv
