#pragma once

#include <cstdint>

namespace sv {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Midnight of the latest `startOfWeek` on or before a moment. Both are seconds since 1970, UTC.
int64_t StartOfWeek(int64_t epochSeconds, DayOfWeek startOfWeek);

}  // namespace sv
