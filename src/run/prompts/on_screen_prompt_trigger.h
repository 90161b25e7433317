#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/localization/text_id.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class Collider;
class SlowMoTrigger;

/// An area of a level that shows or hides the run's prompt line as the boulder passes, usually over a slow-motion
/// trigger. It may skip itself by whether the player pushes, and may make a weapon or the jump ready at once. It
/// handles its prompt once a run.
class OnScreenPromptTrigger : public Component {
 public:
  enum class TriggerType {
    /// Shows on entry, and hides itself after `duration` real seconds.
    Duration,
    /// Shows while the boulder's centre lies inside.
    WhileInCollider,
    /// Shows on entry, and stays until something hides it.
    ShowOnEnter,
    /// Hides the prompt on entry.
    HideOnEnter,
  };

  void Describe(Fields& fields) override;
  void Start() override;
  /// Runs whatever the game state.
  void Update() override;
  void OnEntered(Collider& other) override;

  /// A skip ends the linked slow motion and shows nothing; it is tested even once handled.
  void ShowText();
  void HideText();

  bool isTriggered() const { return _isTriggered; }
  bool isActive() const { return _isActive; }

  TriggerType type = TriggerType::Duration;
  float duration = 5;
  /// Shown, untranslated and with an error, when no identifier is set.
  std::string text;
  TextId localizationId;
  Ref<SlowMoTrigger> linkedSlowmoTrigger;
  WeaponType forceWeaponType = WeaponType::Spikes;
  bool forceCooldown = false;
  bool cooldownJump = false;
  bool ignoreIfFingerDown = false;
  bool ignoreIfFingerUp = false;

 private:
  bool IsSkipped() const;

  Ref<Collider> collider;
  bool _isTriggered = false;
  bool _isActive = false;
};

}  // namespace sv
