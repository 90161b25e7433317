/*
 * Maps booster types to their upgrades and bases by number, and builds their translated texts.
 * Numbers 1 to 3 are base types and 4 to 6 their upgrades, in the same order, so the enum's
 * numbering must keep that layout.
 */
#include "economy/boosters/booster_type_extensions.h"

#include <fmt/format.h>

#include "ui/localization/sv_localization.h"

namespace sv {

namespace {

int Number(BoosterType type) { return static_cast<int>(type); }

}  // namespace

bool BoosterTypeExtensions::IsUpgrade(BoosterType type) { return Number(type) >= 4 && Number(type) <= 6; }

// A base's upgrade lies three places up: 2 gives 5. An upgrade has no further one, so 5 gives
// `None`.
BoosterType BoosterTypeExtensions::GetUpgrade(BoosterType type) {
  return Number(type) >= 1 && Number(type) <= 3 ? static_cast<BoosterType>(Number(type) + 3) : BoosterType::None;
}

BoosterType BoosterTypeExtensions::GetBase(BoosterType type) {
  // The range check comes first because `IsUpgrade` is also false for 0 or 7, which would
  // otherwise be returned unchanged.
  if (Number(type) < 1 || Number(type) > 6) return BoosterType::None;
  return IsUpgrade(type) ? static_cast<BoosterType>(Number(type) - 3) : type;
}

std::string BoosterTypeExtensions::GetName(BoosterType type) {
  // Switching on the base lets an upgrade share its base's text.
  switch (GetBase(type)) {
    case BoosterType::FreeContinue: return SVLocalization::GetTranslation("BOOSTER_TITLE_CONTINUE");
    case BoosterType::CoinDoubler: return SVLocalization::GetTranslation("BOOSTER_TITLE_2X_COINS");
    default: return SVLocalization::GetTranslation("BOOSTER_TITLE_DAMAGE");
  }
}

std::string BoosterTypeExtensions::GetDescription(BoosterType type) {
  switch (GetBase(type)) {
    case BoosterType::FreeContinue: return SVLocalization::GetTranslation("BOOSTER_DESC_CONTINUE");
    case BoosterType::CoinDoubler: return SVLocalization::GetTranslation("BOOSTER_DESC_2X_COINS");
    default: return SVLocalization::GetTranslation("BOOSTER_DESC_DAMAGE");
  }
}

std::string BoosterTypeExtensions::GetTitleDescription(BoosterType type) {
  return fmt::format("<b>{}</b>\n{}", GetName(type), GetDescription(type));
}

}  // namespace sv
