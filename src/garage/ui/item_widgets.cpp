/*
 * Fills two small widgets with values that their callers supply. LevelDisplay turns a level and
 * its maximum into one rich-text line: the static LevelText builds the string, so code without a
 * widget can use the same format, and Write puts it on the label together with the tint and
 * rotation. StatDisplay does no arithmetic beyond ordering its two fills, so callers pass finished
 * fill amounts and formatted texts. Each of its parts is optional and is skipped when not set.
 */
#include "garage/ui/item_widgets.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(LevelDisplay);
SV_COMPONENT(StatDisplay);

void LevelDisplay::Describe(Fields& fields) {
  fields("text", _text);
  fields("normalizeRotation", normalizeRotation);
  fields("changeColorOnMax", changeColorOnMax);
  fields("maxColor", maxColor);
  fields("levelSuffix", levelSuffix);
}

// Works greedily from the largest value down, so the table must stay in descending order, with
// pairs such as 900 and 4 in their places. 1994 takes M (994 left), CM (94), XC (4) and IV (0),
// giving MCMXCIV.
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
  if (number <= 0 || number > 3999) return {};
  std::string roman;
  for (const auto& [value, numeral] : NUMERALS) {
    for (; number >= value; number -= value) roman += numeral;
  }
  return roman;
}

// The separator has to open a size tag, because the format closes one after maxLevel. For 3 of 40
// with SetLevel's separator, the 3 is at full size, the slash and the 40 are at 75%, and the
// suffix is at full size again.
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

void LevelDisplay::Write(const std::string& text, int currentLevel, int maxLevel) {
  Label* label = _text.get();
  if (!label) return Log::Warning("[LevelDisplay] {} has no label.", node().name());
  // The label's own colour is read once, before the first tint. Reading it on each call would take
  // maxColor for the default after a maxed level had been shown.
  if (!_isInitialized) {
    _defaultColor = label->color();
    _isInitialized = true;
  }
  label->SetText(text);
  if (changeColorOnMax) label->SetColor(currentLevel == maxLevel ? maxColor : _defaultColor);
  if (normalizeRotation) label->node().transform().SetRotation(0);
}

void StatDisplay::Describe(Fields& fields) {
  fields("currentFill", _currentFill);
  fields("upgradeFill", _upgradeFill);
  fields("titleText", _titleText);
  fields("currentText", _currentText);
  fields("upgradeText", _upgradeText);
  fields("arrow", _arrow);
}

// The smaller amount goes to the current fill and the larger to the upgrade fill, so a stat that
// an upgrade lowers still shows both: 0.6 now and 0.4 after gives fills of 0.4 and 0.6. Without an
// upgradeValue the second text and the arrow are hidden; an empty string counts as a value and
// keeps the arrow.
void StatDisplay::SetValue(float currentFillAmount, float upgradeFillAmount, const std::string& title,
                           const std::string& currentValue, const std::optional<std::string>& upgradeValue) {
  if (_currentFill) _currentFill->SetFillAmount(std::min(currentFillAmount, upgradeFillAmount));
  if (_upgradeFill) _upgradeFill->SetFillAmount(std::max(currentFillAmount, upgradeFillAmount));
  if (_titleText) _titleText->SetText(title);
  if (_currentText) _currentText->SetText(currentValue);
  if (_upgradeText) {
    _upgradeText->node().SetActive(upgradeValue.has_value());
    _upgradeText->SetText(upgradeValue.value_or(""));
  }
  if (_arrow) _arrow->SetActive(upgradeValue.has_value());
}

}  // namespace sv
