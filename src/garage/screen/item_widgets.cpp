/*
 * Formats levels, power and stat bars as rich text and puts them on labels and fill images. The
 * level widgets each build their own string, in a spaced and a short form, and pass it to
 * LevelLabel::Write, which also handles the colour at the maximum level. Roman numerals come from
 * one routine in LevelDisplay that the others forward to. Stat bars work separately: ShowBars
 * matches a pool of StatDisplay objects to a list of stats, fills each through SetValue and then
 * rebuilds its layout.
 */
#include "garage/screen/item_widgets.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "garage/model/upgrade_stat.h"
#include "ui/localization/sv_localization.h"
#include "weapons/model/weapon.h"

namespace sv {

SV_COMPONENT(PowerDisplay);
SV_COMPONENT(StarDisplay);
SV_COMPONENT(LevelDisplay);
SV_COMPONENT(StatDisplay);

void LevelLabel::Describe(Fields& fields) {
  fields("text", _text);
  fields("normalizeRotation", normalizeRotation);
  fields("changeColorOnMax", changeColorOnMax);
  fields("maxColor", maxColor);
}

void LevelLabel::Write(const std::string& text, int currentLevel, int maxLevel) {
  Label* label = _text.get();
  if (!label) return Log::Warning("[LevelLabel] {} has no label.", node().name());
  // The label's own colour is saved once, before the first recolouring. Saved on a later call, it
  // could already be maxColor, and the label would never return to normal.
  if (!_isInitialized) {
    _defaultColor = label->color();
    _isInitialized = true;
  }
  label->SetText(text);
  // Both cases set a colour, so a label that showed a maxed item and is reused for a lower level
  // gets its default back.
  if (changeColorOnMax) label->SetColor(currentLevel == maxLevel ? maxColor : _defaultColor);
  if (normalizeRotation) label->node().transform().SetRotation(0);
}

void PowerDisplay::Describe(Fields& fields) {
  // The base call describes the label and colour settings that Write relies on; a subclass that
  // left it out would lose them.
  LevelLabel::Describe(fields);
  fields("showPowerAsPrefix", showPowerAsPrefix);
  fields("showMax", showMax);
}

int PowerDisplay::LevelToPower(int level) { return Weapon::LevelToPower(level); }

std::string PowerDisplay::ToRoman(int number) { return LevelDisplay::ToRoman(number); }

// The separator must open a size tag, because the closing one is added here after the maximum.
// With showMax on and the prefix off, the order is current power, smaller slash and maximum, then
// the power label. The label carries its own size tag, so it stays outside the separator's and is
// not shrunk twice.
std::string PowerDisplay::Text(int currentLevel, int maxLevel, std::string_view separator) const {
  const std::string label = fmt::format("<size=65%>{}</size>", SVLocalization::GetTranslation("POWER_LABEL"));
  std::string text = showPowerAsPrefix ? label : "";
  text += std::to_string(LevelToPower(currentLevel));
  if (showMax) text += fmt::format("{}{}</size>", separator, LevelToPower(maxLevel));
  if (!showPowerAsPrefix) text += label;
  return text;
}

void PowerDisplay::SetLevel(int currentLevel, int maxLevel, int /*markNumber*/) {
  Write(Text(currentLevel, maxLevel, "<size=65%> / "), currentLevel, maxLevel);
}

void PowerDisplay::SetShortLevel(int currentLevel, int maxLevel, int /*markNumber*/) {
  Write(Text(currentLevel, maxLevel, "<size=65%>/"), currentLevel, maxLevel);
}

void StarDisplay::Describe(Fields& fields) {
  LevelLabel::Describe(fields);
  fields("levelSuffix", levelSuffix);
  fields("markPrefix", markPrefix);
  fields("markSuffix", markSuffix);
  fields("levelPrefix", levelPrefix);
}

std::string StarDisplay::ToRoman(int number) { return LevelDisplay::ToRoman(number); }

std::string StarDisplay::Text(int currentLevel, int maxLevel, int markNumber, bool isShort) const {
  // The first mark is left unsaid: a mark number of 1 or less adds nothing, while 2 gives "II"
  // between the mark's prefix and suffix.
  const std::string mark = markNumber >= 2 ? markPrefix + ToRoman(markNumber) + markSuffix : "";
  // Only the short form replaces the numbers at the top level: 10 of 10 reads "MAX" there, but "10
  // / 10" in the long form.
  if (isShort && currentLevel == maxLevel) return mark + levelPrefix + "MAX" + levelSuffix;
  return fmt::format("{}{}{}{}{}</size>{}", mark, levelPrefix, currentLevel, isShort ? "<size=75%>/" : "<size=75%> / ",
                     maxLevel, levelSuffix);
}

void StarDisplay::SetLevel(int currentLevel, int maxLevel, int markNumber) {
  Write(Text(currentLevel, maxLevel, markNumber, false), currentLevel, maxLevel);
}

void StarDisplay::SetShortLevel(int currentLevel, int maxLevel, int markNumber) {
  Write(Text(currentLevel, maxLevel, markNumber, true), currentLevel, maxLevel);
}

void LevelDisplay::Describe(Fields& fields) {
  LevelLabel::Describe(fields);
  fields("levelSuffix", levelSuffix);
}

// Works greedily from the largest value down. The subtractive pairs stand in the table as entries
// of their own, so no digit needs special handling: 1994 takes M, then CM from 994, XC from 94 and
// IV from 4, giving MCMXCIV. The table must stay in descending order, or 4 would come out as IIII.
std::string LevelDisplay::ToRoman(int number) {
  static constexpr std::array<std::pair<int, std::string_view>, 13> NUMERALS{{{1000, "M"},
                                                                              {900, "CM"},
                                                                              {500, "D"},
                                                                              {400, "CD"},
                                                                              {100, "C"},
                                                                              {90, "XC"},
                                                                              {50, "L"},
                                                                              {40, "XL"},
                                                                              {10, "X"},
                                                                              {9, "IX"},
                                                                              {5, "V"},
                                                                              {4, "IV"},
                                                                              {1, "I"}}};
  // Zero, negative numbers and those above 3999 give empty text; 4000 would need a fourth M in a
  // row.
  if (number <= 0 || number > 3999) return {};
  std::string roman;
  for (const auto& [value, numeral] : NUMERALS) {
    for (; number >= value; number -= value) roman += numeral;
  }
  return roman;
}

// As in the power text, the separator opens a size tag that is closed here after the maximum
// level. The suffix follows that tag and so keeps full size.
std::string LevelDisplay::LevelText(int currentLevel, int maxLevel, std::string_view separator,
                                    std::string_view suffix) {
  return fmt::format("<size=75%>{}</size>{}{}{}</size>{}", SVLocalization::GetTranslation("LVL_LV_LABEL"), currentLevel,
                     separator, maxLevel, suffix);
}

void LevelDisplay::SetLevel(int currentLevel, int maxLevel, int /*markNumber*/) {
  Write(LevelText(currentLevel, maxLevel, "<size=75%> / ", levelSuffix), currentLevel, maxLevel);
}

void LevelDisplay::SetShortLevel(int currentLevel, int maxLevel, int /*markNumber*/) {
  Write(LevelText(currentLevel, maxLevel, "<size=75%>/", levelSuffix), currentLevel, maxLevel);
}

void StatDisplay::Describe(Fields& fields) {
  fields("layoutGroup", _layoutGroup);
  fields("currentFill", _currentFill);
  fields("upgradeFill", _upgradeFill);
  fields("titleText", _titleText);
  fields("currentText", _currentText);
  fields("upgradeText", _upgradeText);
  fields("arrow", _arrow);
}

void StatDisplay::SetValue(float currentFillAmount, float upgradeFillAmount, const std::string& title,
                           const std::string& currentValue, const std::optional<std::string>& upgradeValue) {
  // The smaller amount goes to the current bar and the larger to the upgrade bar, so the
  // difference shows whichever way the stat moves. Going from 0.4 to 0.6 and from 0.6 to 0.4 both
  // draw 0.4 and 0.6.
  if (_currentFill) _currentFill->SetFillAmount(std::min(currentFillAmount, upgradeFillAmount));
  if (_upgradeFill) _upgradeFill->SetFillAmount(std::max(currentFillAmount, upgradeFillAmount));
  if (_titleText) _titleText->SetText(title);
  if (_currentText) _currentText->SetText(currentValue);
  if (_upgradeText) {
    // A stat without an upgrade value hides this text and the arrow; the text is also emptied so
    // that no old value lingers.
    _upgradeText->node().SetActive(upgradeValue.has_value());
    _upgradeText->SetText(upgradeValue.value_or(""));
  }
  if (_arrow) _arrow->SetActive(upgradeValue.has_value());
}

}  // namespace sv

namespace sv {

// Falls back to the widget's own node when no layout group is set.
void StatDisplay::RebuildLayout() { Layout::RebuildNow(_layoutGroup ? *_layoutGroup : node()); }

// Reuses the displays from earlier calls and adds to the caller's vector only when it is too
// short. With 3 bars and 2 displays, the pass at index 2 creates the third; with 1 bar and 3
// displays, the last two are switched off but kept for later.
void StatDisplay::ShowBars(const std::vector<UpgradeStat>& bars, std::vector<Ref<StatDisplay>>& displays,
                           const StatDisplay* barTemplate, Node* container) {
  for (size_t i = 0; i < std::max(bars.size(), displays.size()); ++i) {
    if (i >= displays.size()) {
      // Without a template or container no display can be added, and the remaining bars are left
      // out.
      if (!barTemplate || !container) break;
      displays.push_back(&Instantiate(*barTemplate, {.parent = container}));
    }
    StatDisplay* display = displays[i].get();
    // An entry whose display no longer exists is skipped and not replaced, so the bar at that
    // index is not shown.
    if (!display) continue;
    display->node().SetActive(i < bars.size());
    if (i >= bars.size()) continue;
    const UpgradeStat& bar = bars[i];
    display->SetValue(bar.currentFill, bar.upgradeFill, bar.name, bar.currentValue, bar.upgradeValue);
    // Comes after SetValue so that the layout is worked out from the new texts.
    display->RebuildLayout();
  }
}

}  // namespace sv
