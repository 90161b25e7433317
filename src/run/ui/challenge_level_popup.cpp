/*
 * Describes a set of run modifiers in text and stores the same set for the run, so both draw on
 * one source. `Show` rebuilds the text each time before it opens the popup, and `BuildDescription`
 * depends on its argument alone.
 */
#include "run/ui/challenge_level_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(ChallengeLevelPopup);

namespace {

/// "+50" or "-20": the share above or below 1, in whole percent, halves to even.
std::string Percentage(float multiplier) {
  // Rounding matters: 1.15 as a float yields about 14.999998, which a plain cut would turn into 14
  // instead of 15.
  const int percent = ToInt(Round((multiplier - 1) * 100));
  return fmt::format("{}{}", percent > 0 ? "+" : "-", std::abs(percent));
}

}  // namespace

void ChallengeLevelPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("descriptionText", _descriptionText);
  fields("zombieHealthMultiplier", _modifiers.zombieHpMultiplier);
  fields("zombieDamageMultiplier", _modifiers.zombieDamageMultiplier);
  fields("zombieDragMultiplier", _modifiers.zombieDragMultiplier);
  fields("destructibleHealthMultiplier", _modifiers.destructibleHpMultiplier);
  fields("coinRewardMultiplier", _modifiers.coinRewardMultiplier);
  fields("coinRewardBonus", _modifiers.coinRewardBonus);
}

std::string ChallengeLevelPopup::BuildDescription(const RunModifiers& modifiers) {
  std::string text;
  // A multiplier of exactly 1 changes nothing and gets no line. With 1.5 the line reads "-Zombies
  // have +50% health", where the first dash is a list mark.
  if (modifiers.zombieHpMultiplier != 1) {
    text += "-Zombies have " + Percentage(modifiers.zombieHpMultiplier) + "% health\n";
  }
  if (modifiers.zombieDragMultiplier != 1) {
    text += "-Zombies slow you down " + Percentage(modifiers.zombieDragMultiplier) + "% more\n";
  }
  if (modifiers.destructibleHpMultiplier != 1) {
    text += "-Structures have " + Percentage(modifiers.destructibleHpMultiplier) + "% health\n";
  }
  text += "\n<size=120%>R</size>EWARD\n";
  const int coinPercent = ToInt(Round((modifiers.coinRewardMultiplier - 1) * 100));
  // A gain that rounds to zero is left out: 1.004 gives 0. So is a cut.
  if (coinPercent > 0) text += fmt::format("+{}% coins", coinPercent);
  if (modifiers.coinRewardBonus > 0) text += fmt::format("Bonus +<sprite=0> {}", modifiers.coinRewardBonus);
  return text;
}

void ChallengeLevelPopup::Show(std::function<void()> onClose) {
  _onClose = std::move(onClose);
  if (_descriptionText) _descriptionText->SetText(BuildDescription(_modifiers));
  OpenPopup("challenges");
}

void ChallengeLevelPopup::SetupChallengeLevel() const { _modifiers.Store(); }

}  // namespace sv
