#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/booster_type.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "run/levels/level_goal.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/match_world_to_canvas.h"

namespace sv {

class BoulderMotor;
class Camera;
class CanvasGroup;
class ComboText;
class ControlsText;
class Image;
class Label;
class LocalizationVariable;
class OnScreenPrompt;
class RectTransform;

/// One goal's counter on the run's display: a fill and a "done / asked" text.
class GoalCounter : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  /// The text between the prefix and the suffix.
  static std::string ProgressString(LevelGoal goal);

  LevelGoal goal = LevelGoal::Sprint;

 private:
  std::vector<Ref<Label>> texts;
  Ref<Image> fill;
  Ref<Label> fillText;
  std::string prefix, suffix;
  Color completedFillColor = Color(1, 1, 1, 1);
  Color completedTextColor = Color(1, 1, 1, 1);
};

/// The run's display: the goal's counter, the fuel warning, the active boosters, the distance, the best distance's
/// marker, combos and the pause button. It only reads the run; a combo pays its coins as it shows.
class InGameScreen : public UIScreen {
 public:
  static constexpr float FADE_DURATION = 0.25f;

  enum class FuelWarningType { None, Low, Empty };

  void Describe(Fields& fields) override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void SetActive(bool animate) override;

  /// Around slow motion.
  void HideHUD();
  void ShowHUD();
  void DisableBoosterUI(BoosterType type);
  /// Where damage numbers fly to; (1, 1) without a camera.
  Vec2 GetGoalCounterViewport() const;

  Ref<ComboText> comboText;
  /// The line that the level's prompt triggers drive.
  Ref<OnScreenPrompt> onScreenPrompt;
  /// While it shows, combo phrases are dropped.
  Ref<ControlsText> controlsText;
  Ref<MatchWorldToCanvas> bestDistanceIndicator;
  FuelWarningType fuelWarningType() const { return _fuelWarningType; }

 private:
  void SetUpBoosters();
  Routine FlyInBoosters();
  void UpdateFuelWarning();
  void FlashFuelWarning();
  void UpdateCheat();
  void SkipWeaponPickups();
  void OnRevive();

  Ref<CanvasGroup> group;
  Ref<Node> pauseButton;
  Ref<Node> goalContainer;
  Ref<RectTransform> objectiveText;
  std::vector<Ref<GoalCounter>> goalCounters;
  Ref<Node> boosterContainer;
  Ref<Node> boosterTemplate;
  Color normalBoosterColor = Color(1, 1, 1, 1);
  Color upgradeBoosterColor = Color(1, 1, 1, 1);
  Sprite normalBoosterSprite;
  Sprite upgradeBoosterSprite;
  Ref<Node> fuelWarningContainer;
  Ref<CanvasGroup> fuelGroup;
  Ref<Label> fuelText;
  Color fuelWarningColor = Color(1, 1, 1, 1);
  Color fuelEmptyColor = Color(1, 1, 1, 1);
  std::vector<Ref<Node>> demoContainers;
  /// Opens the run's cheats; shown once the hub has revealed the debug menu in this launch.
  Ref<Node> cheatsButton;
  Ref<Label> progressText;
  std::shared_ptr<LocalizationVariable> progressLocVariable;

  std::vector<Ref<RectTransform>> _boosterDisplayTransforms;
  std::map<BoosterType, Ref<Node>> _boosterDisplays;
  std::vector<Ref<Node>> _boosterCopies;
  FuelWarningType _fuelWarningType = FuelWarningType::None;
  Ref<Camera> _camera;
  Ref<BoulderMotor> _motor;
  float _cheatTimer = 0;
  bool _isCheatActive = false;
};

}  // namespace sv
