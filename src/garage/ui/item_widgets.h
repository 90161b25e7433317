#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace sv {

class Image;
class Label;

/// The level line of a boulder stat: "LV 3 / 40".
// TODO(#7): PowerDisplay and StarDisplay, the level lines of weapons and machines.
class LevelDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetLevel(int currentLevel, int maxLevel, int markNumber);
  void SetShortLevel(int currentLevel, int maxLevel, int markNumber);
  /// 1 to 3999; the empty text for anything else.
  static std::string ToRoman(int number);
  static std::string LevelText(int currentLevel, int maxLevel, std::string_view separator, std::string_view suffix);

  bool normalizeRotation = false;
  bool changeColorOnMax = false;
  Color maxColor;
  std::string levelSuffix;

 private:
  void Write(const std::string& text, int currentLevel, int maxLevel);

  Ref<Label> _text;
  Color _defaultColor;
  bool _isInitialized = false;
};

/// One bar of an info panel: two fills, a title, the value now and after the upgrade.
class StatDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetValue(float currentFillAmount, float upgradeFillAmount, const std::string& title,
                const std::string& currentValue, const std::optional<std::string>& upgradeValue);

 private:
  Ref<Image> _currentFill, _upgradeFill;
  Ref<Label> _titleText, _currentText, _upgradeText;
  Ref<Node> _arrow;
};

}  // namespace sv
