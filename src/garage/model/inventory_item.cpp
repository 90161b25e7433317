/*
 * Turns a pair of values, now and after an upgrade, into a bar with printed numbers and fills, and
 * supplies the base values that bars are scaled by. Both GetStat overloads end in MakeBar, so
 * whole and fractional stats follow the same rules. The base values are read from the boulder on
 * each call and fall back to 1 without one.
 */
#include "garage/model/inventory_item.h"

#include <algorithm>
#include <cmath>

#include "core/tunables/variables.h"
#include "ui/localization/sv_localization.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

template <class Number>
UpgradeStat MakeBar(Number current, Number next, Number max, std::string_view localizationId, NumberFormat format) {
  // A zero maximum leaves the bar empty, and so does a fill that is not a number.
  const auto fill = [max](Number value) {
    // Both sides become float before the division, so 3 of 4 gives 0.75 and not the 0 of a
    // whole-number division.
    const float share = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
    return std::isfinite(share) ? share : 0;
  };
  std::string shownNow = FormatValue(format, current);
  std::string shownNext = FormatValue(format, next);
  // A change too small for the format to print would read "4 > 4": the bar shows no arrow for it.
  const bool changes = next != current && shownNext != shownNow;
  return {.name = SVLocalization::GetTranslation(localizationId),
          .currentValue = std::move(shownNow),
          .upgradeValue = changes ? std::optional(std::move(shownNext)) : std::nullopt,
          .currentFill = fill(current),
          .upgradeFill = fill(next)};
}

}  // namespace

std::optional<UpgradeStat> InventoryItem::GetStat(bool show, int currentValue, int nextValue, int maxValue,
                                                  std::string_view localizationId, NumberFormat format) {
  if (!show) return std::nullopt;
  return MakeBar(currentValue, nextValue, maxValue, localizationId, format);
}

std::optional<UpgradeStat> InventoryItem::GetStat(bool show, float currentValue, float nextValue, float maxValue,
                                                  std::string_view localizationId, NumberFormat format) {
  if (!show) return std::nullopt;
  return MakeBar(currentValue, nextValue, maxValue, localizationId, format);
}

// Cuts down to whole hundreds: 1250.7 becomes 1250 and then 12, while 99 becomes 0 and is raised
// to 1. The finite check comes before the cast, since converting infinity or NaN to int is
// undefined.
int InventoryItem::BaseThrottle() {
  const Boulder* boulder = Boulder::Instance();
  const auto& curve = boulder ? boulder->motor().playerPusherIntensityVsTime : nullptr;
  const float value = curve ? curve->Value.Evaluate(1) : 0;
  return std::max(std::isfinite(value) ? static_cast<int>(value) / 100 : 0, 1);
}

int InventoryItem::BaseJump() {
  const Boulder* boulder = Boulder::Instance();
  const auto& force = boulder ? boulder->motor().pusherJumpForceUp : nullptr;
  const float value = force ? force->Value() : 0;
  return std::max(std::isfinite(value) ? static_cast<int>(value) / 100 : 0, 1);
}

float InventoryItem::BaseMass() {
  // Before the mass stat: the stat is what the bar shows.
  const Boulder* boulder = Boulder::Instance();
  const float mass = boulder ? boulder->motor().defaultMass() / 100 : 0;
  // A mass of 400 gives 4; 50 falls below 1 and gives 1, as does a mass that is not finite.
  return std::isfinite(mass) && mass >= 1 ? mass : 1;
}

}  // namespace sv
