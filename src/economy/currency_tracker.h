#pragma once

#include <string_view>

#include "economy/currency_type.h"
#include "engine/base/event.h"

namespace sv {

/// One balance, with its lifetime totals. It keeps nothing itself, so whoever else writes the save is seen at once.
/// A placement tells the analytics where a change came from; a change without one is not reported.
class CurrencyTracker {
 public:
  static constexpr int MAX_COINS = 999'999'999;

  explicit CurrencyTracker(CurrencyType type) : currency(type) {}
  CurrencyTracker(const CurrencyTracker&) = delete;

  CurrencyType type() const { return currency; }
  int Get() const;
  int GetTotalGained() const;
  int GetTotalSpent() const;

  /// Passes the cap and the totals by. A negative amount is logged and refused.
  void Set(int newAmount);
  /// Up to the cap, though the total counts all of it.
  void Add(int toAdd, std::string_view placement = {});
  /// Down to 0: whether the player can afford it is the caller's question.
  void Subtract(int toSubtract, std::string_view placement = {});

  /// After every stored change.
  Event<> EventChanged;

 private:
  void ReportGain(int amount, std::string_view placement) const;
  void ReportSpending(int amount, std::string_view placement) const;

  CurrencyType currency;
};

}  // namespace sv
