/*
 * Reads and writes a currency's balance and lifetime totals straight through the save. Add and
 * Subtract first store the balance and the total, then report to analytics if a placement is
 * given, and raise the change event last, so listeners read finished values.
 */
#include "economy/currency_tracker.h"

#include "core/save/save_controller.h"
#include "economy/displays/obtained_gems_popup.h"
#include "engine/prelude.h"
#include "services/analytics/analytics_controller.h"

namespace sv {
namespace {

using namespace CurrencyTypeExtensions;

void Store(std::string_view key, int value) { SaveController::SetInt(key, value, SaveLocation::LocalAndCloud); }

}  // namespace

int CurrencyTracker::Get() const { return SaveController::GetInt(GetKey(currency)); }
int CurrencyTracker::GetTotalGained() const { return SaveController::GetInt(GetGainedKey(currency)); }
int CurrencyTracker::GetTotalSpent() const { return SaveController::GetInt(GetSpentKey(currency)); }

void CurrencyTracker::Set(int newAmount) {
  // An unchanged amount is neither stored nor announced.
  if (newAmount == Get()) return;
  if (newAmount < 0) {
    Log::Error("[GameController.AddCurrency] Trying to set {} to {}, but it's invalid.", EnumName(currency), newAmount);
    return;
  }
  Store(GetKey(currency), newAmount);
  EventChanged.Raise();
}

void CurrencyTracker::Add(int toAdd, std::string_view placement) {
  Log::Info("[CurrencyTracker] Adding: {} +{}", EnumName(currency), toAdd);
  if (toAdd <= 0) return;
  const int current = Get();
  // Only a balance above the cap, which Set can leave, gets this check. With 2,000,000,000 held
  // there is room for 147,483,647 more, so adding 200,000,000 is refused. Below the cap, the
  // saturating sum and the minimum handle large gains.
  if (current > MAX_COINS && toAdd > std::numeric_limits<int>::max() - current) {
    Log::Error("[GameController.AddCurrency] Trying to add {} {} will cause an integer overflow.", toAdd,
               EnumName(currency));
    return;
  }
  // With 999,999,990 held and 50 added, the balance stops at 999,999,999 while the gained total
  // still grows by 50.
  Store(GetKey(currency), std::min(SaturatingAdd(current, toAdd), MAX_COINS));
  Store(GetGainedKey(currency), SaturatingAdd(GetTotalGained(), toAdd));
  if (!placement.empty()) ReportGain(toAdd, placement);
  if (currency == CurrencyType::Gem && !placement.empty()) {
    // The balance is read again, so the popup gets the capped value along with the full amount
    // added.
    if (ObtainedGemsPopup* popup = ObtainedGemsPopup::instance()) popup->TriggerObtainedGems(current, Get(), toAdd);
  }
  EventChanged.Raise();
}

void CurrencyTracker::Subtract(int toSubtract, std::string_view placement) {
  if (toSubtract <= 0) return;
  // Taking 50 from a balance of 30 leaves 0, yet the spent total grows by the whole 50.
  Store(GetKey(currency), std::max(0, SaturatingAdd(Get(), -toSubtract)));
  Store(GetSpentKey(currency), SaturatingAdd(GetTotalSpent(), toSubtract));
  if (!placement.empty()) ReportSpending(toSubtract, placement);
  EventChanged.Raise();
}

// Event coins match neither test, so their gains go unreported even with a placement.
void CurrencyTracker::ReportGain(int amount, std::string_view placement) const {
  if (currency == CurrencyType::Gem) AnalyticsController::tracker().TrackCurrencyHardGained(amount, placement);
  if (currency == CurrencyType::Coin) AnalyticsController::tracker().TrackCurrencySoftGained(amount, placement);
}

// The spending calls take the placement before the amount, the reverse of the gaining calls.
void CurrencyTracker::ReportSpending(int amount, std::string_view placement) const {
  if (currency == CurrencyType::Gem) AnalyticsController::tracker().TrackCurrencyHardSpent(placement, amount);
  if (currency == CurrencyType::Coin) AnalyticsController::tracker().TrackCurrencySoftSpent(placement, amount);
}

}  // namespace sv
