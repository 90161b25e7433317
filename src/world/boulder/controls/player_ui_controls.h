#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class AbilityButton;
class ControlsVignette;
class JumpButton;
class MoveButton;
class RectTransform;

/// The run's on-screen controls. It lays them out as the player chose, and gives each mounted weapon its button.
class PlayerUIControls : public Component {
 public:
  /// After the weapon mounts, whose slots it reads: it starts later, and so also hears of an equip change later.
  static constexpr int ORDER = 10;

  /// 1 puts the move buttons on the right.
  static constexpr std::string_view MIRROR_CONTROLS_KEY = "MIRROR_CONTROLS";
  /// Indices into the offset tables; one outside its table counts as 0.
  static constexpr std::string_view VERTICAL_CONTROLS_KEY = "VERTICAL_CONTROLS";
  static constexpr std::string_view HORIZONTAL_CONTROLS_KEY = "HORIZONTAL_CONTROLS";

  enum class ControlAnimationType { None = 0, PulseRight = 2, PulseJump = 3, PulseAbility = 4 };

  /// Also while hidden. Null in a scene without controls.
  static PlayerUIControls* instance();
  /// The saved choice of an offset, or 0 when it lies outside a table of `count` entries.
  static int ChosenIndex(std::string_view key, int count);
  /// The x of the chosen horizontal entry and the y of the chosen vertical one; 0 for an empty table.
  static Vec2 ChosenOffset(const std::vector<Vec2>& offsets);

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void Start() override;

  /// A press takes the push state over from keys and bare fingers, and a release hands it back.
  void PressAccelerate() { Press(false); }
  void PressReverse() { Press(true); }
  void ReleaseAccelerate() { Release(); }
  void ReleaseReverse() { Release(); }

  void SetupWeapons();

  /// Only the forward and jump buttons pulse.
  void StartAnimation(ControlAnimationType type);
  void StopAnimation(ControlAnimationType type);

  /// In slot order.
  std::vector<Ref<AbilityButton>> abilityButtons;
  Ref<JumpButton> jumpButton;
  Ref<MoveButton> rightButton;
  /// The highlight of one ability button, which in-level tutorials open.
  Ref<ControlsVignette> vignette;
  /// An entry's x belongs to that horizontal choice, and its y to that vertical one.
  std::vector<Vec2> movementOffsets;
  std::vector<Vec2> abilitiesOffsets;

 private:
  void Press(bool isReverse);
  void Release();
  void ApplyLayout();
  void Mirror();
  Node* PulseTarget(ControlAnimationType type) const;

  Ref<RectTransform> abilitiesContainer;
  Ref<RectTransform> movementContainer;

  Vec2 _defaultMovementPosition{0};
  Vec2 _defaultAbilitiesPosition{0};
};

}  // namespace sv
