#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sv {

class Animator;
class Image;
class Label;

/// The hub's header: the focused area's name and how much of it is completed.
class AreaProgress : public Component {
 public:
  static constexpr std::string_view AREA_NAME_LOC_PREFIX = "AREA_NAME_";
  static const std::array<std::string_view, 11> AREA_NAMES_ANALYTICS;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Also again, in the new words, when the player changes the language.
  void SetArea(int areaIndex, int completed, int total);
  /// "AREA_NAME_" and the area's number from 1, in at least two digits.
  static std::string GetLocalizedAreaName(int areaIndex);
  static std::string AreaNameToAnalyticsID(std::string_view areaName);
  /// The analytics id of the area that the level at this index opens; empty past the named areas.
  static std::string AnalyticsIdOfLevel(int levelIndex);
  /// The percentage shown for a share, halves going to the even neighbour.
  static std::string ProgressText(int completed, int total);

 private:
  Ref<Label> _titleText, _progressUnderText, _progressOverText;
  Ref<Image> _progressBar;
  /// What `SetArea` was last told; none yet while the index is below 0.
  int _areaIndex = -1, _completed = 0, _total = 0;
};

/// A label with the selected level's number.
class GameLevelDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void UpdateText();

  bool showShuffleLevel = false;
  bool freeze = false;

 private:
  Ref<Label> _text;
  bool _isInitialized = false;
};

/// A decoration of the hub that appears, plays its exit and goes away as the player passes its levels.
class LevelHubIndependentAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  int showAnimationAt = 1;
  int showNothingAt = 1000;
  int showExitAnimationAt = 1000;
  Ref<Node> anim;
};

}  // namespace sv
