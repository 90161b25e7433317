#include "services/analytics/level_complete_payload.h"

namespace sv {

// TODO(#4): fill it from the levels, the cosmetics and the inventory.
EventData LevelCompletePayload(const RunReport&) { return {}; }

}  // namespace sv
