#pragma once

namespace sv {

/// One timed event.
// TODO(#11): the rest of the record.
class EventInfo {
 public:
  int startingEnergy = 0;
  int maxEnergy = 0;
  /// Seconds between two gains.
  int energyGainDuration = 0;
  int energyGainAmount = 0;
};

}  // namespace sv
