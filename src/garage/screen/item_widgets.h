#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace sv {

class Image;
class Label;
struct UpgradeStat;

/// What the three level lines share: the label, its colour at the maximum and its turn.
class LevelLabel : public Component {
 public:
  void Describe(Fields& fields) override;

  bool normalizeRotation = false;
  bool changeColorOnMax = false;
  Color maxColor = Color::White();

 protected:
  /// Writes the text, colours it at the maximum and keeps it upright.
  void Write(const std::string& text, int currentLevel, int maxLevel);

 private:
  Ref<Label> _text;
  Color _defaultColor;
  bool _isInitialized = false;
};

/// The power line of a weapon or a machine: nine power a level, "27 PWR / 90".
class PowerDisplay : public LevelLabel {
 public:
  static constexpr int POWER_MULTIPLIER = 9;

  void Describe(Fields& fields) override;

  void SetLevel(int currentLevel, int maxLevel, int markNumber);
  /// The same, with no blanks around the slash, for a card.
  void SetShortLevel(int currentLevel, int maxLevel, int markNumber);
  /// Saturates rather than overflow.
  static int LevelToPower(int level);
  static std::string ToRoman(int number);
  std::string Text(int currentLevel, int maxLevel, std::string_view separator) const;

  bool showPowerAsPrefix = true;
  bool showMax = true;
};

/// A level line with a mark: "Mk.II - Lv.3 / 10", or "MAX" in its short form at the top.
class StarDisplay : public LevelLabel {
 public:
  void Describe(Fields& fields) override;

  void SetLevel(int currentLevel, int maxLevel, int markNumber);
  void SetShortLevel(int currentLevel, int maxLevel, int markNumber);
  static std::string ToRoman(int number);
  std::string Text(int currentLevel, int maxLevel, int markNumber, bool isShort) const;

  std::string levelSuffix;
  std::string markPrefix = "<size=75%>Mk.</size>";
  std::string markSuffix = "<size=75%> - </size>";
  std::string levelPrefix = "<size=75%>Lv.</size>";
};

/// The level line of a boulder stat: "LV 3 / 40".
class LevelDisplay : public LevelLabel {
 public:
  void Describe(Fields& fields) override;

  void SetLevel(int currentLevel, int maxLevel, int markNumber);
  void SetShortLevel(int currentLevel, int maxLevel, int markNumber);
  /// 1 to 3999; the empty text for anything else.
  static std::string ToRoman(int number);
  static std::string LevelText(int currentLevel, int maxLevel, std::string_view separator, std::string_view suffix);

  std::string levelSuffix;
};

/// One bar of an info panel: two fills, a title, the value now and after the upgrade.
class StatDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetValue(float currentFillAmount, float upgradeFillAmount, const std::string& title,
                const std::string& currentValue, const std::optional<std::string>& upgradeValue);
  /// Lays the bar out inside the call, for a panel that has just changed it.
  void RebuildLayout();
  /// A panel's bars: the first ones show these, laid out at once, and the rest hide. A bar is made from `barTemplate`
  /// under `container` only when more are needed than ever before.
  static void ShowBars(const std::vector<UpgradeStat>& bars, std::vector<Ref<StatDisplay>>& displays,
                       const StatDisplay* barTemplate, Node* container);

 private:
  Ref<Node> _layoutGroup;
  Ref<Image> _currentFill, _upgradeFill;
  Ref<Label> _titleText, _currentText, _upgradeText;
  Ref<Node> _arrow;
};

}  // namespace sv
