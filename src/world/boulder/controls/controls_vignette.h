#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class AbilityButton;

/// Darkens the run around one ability button and waits, with time stopped, until the player presses it; opened on
/// stopped time, it keeps it stopped through a pause. The level's modal triggers open it after their pages, to have a
/// new weapon fired.
class ControlsVignette : public Component {
 public:
  static constexpr float FADE_SECONDS = 0.25f;

  void OnDestroy() override;

  /// Over the first shown button whose weapon is of that kind. With `forceCooldown` the weapon is made ready at
  /// once. With no such button, or a weapon that still cannot fire, there is nothing to wait for: it closes at once.
  void Open(WeaponType type, bool forceCooldown);
  /// Eases time back and hides the vignette.
  void Close();

  bool isOpen() const { return static_cast<bool>(_button); }
  /// The button it waits for; null while closed.
  AbilityButton* button() const;

  /// After the highlighted button was pressed and the vignette closed.
  Event<> EventButtonPress;

 private:
  void OnButtonPress();
  void Unsubscribe();

  Ref<AbilityButton> _button;
};

}  // namespace sv
