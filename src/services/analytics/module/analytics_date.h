#pragma once

#include <cstdint>
#include <string>

namespace sv {

/// A moment in universal time, as the analytics records keep it: 100-nanosecond ticks since 0001-01-01 00:00 in bits
/// 0 to 61, and the kind in bits 62 and 63, 1 for universal time.
class AnalyticsDate {
 public:
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

  AnalyticsDate() = default;
  static AnalyticsDate FromEpochSeconds(double epochSeconds);
  /// As stored; 0 is no date at all.
  static AnalyticsDate FromStored(int64_t stored) { return AnalyticsDate(stored); }

  int64_t stored() const { return value; }
  int64_t ticks() const { return value & TICK_BITS; }
  bool isSet() const { return ticks() > 0; }
  double epochSeconds() const;

  /// "yyyy-MM-dd".
  std::string Day() const;
  /// "yyyy-MM-dd HH:mm:ss".
  std::string Text() const;
  int year() const;
  /// 1 to 366.
  int dayOfYear() const;
  /// Monday 1 to Sunday 7.
  int weekday() const;
  /// Week 1 holds 1 January, and weeks begin on Monday.
  int weekOfYear() const;

  bool operator==(const AnalyticsDate&) const = default;

 private:
  static constexpr int64_t TICK_BITS = (int64_t{1} << 62) - 1;

  explicit AnalyticsDate(int64_t stored) : value(stored) {}

  int64_t value = 0;
};

}  // namespace sv
