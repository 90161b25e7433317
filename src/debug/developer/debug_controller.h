#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sv {

/// For a scene that tries out a level on its own: it starts the run at once and can override the boulder's weapons
/// through keys of the preference store, which it reads and writes directly rather than through the save store.
class DebugController : public Component {
 public:
  static constexpr std::string_view LOAD_LEVEL_AT_STARTUP_KEY = "isLoadLevelOnStart";
  /// Above 0: the weapons are overridden.
  static constexpr std::string_view OVERRIDE_WEAPONS_KEY = "isOverrideWeapons";
  static constexpr std::string_view OVERRIDE_WEAPON_SLOT_COUNT_KEY = "slotCountOverride";
  /// Followed by a slot's number.
  static constexpr std::string_view WEAPON_SLOT_KEY = "weaponSlot_";

  /// 2 when none is stored.
  static int slotCountOverride();
  static void SetSlotCountOverride(int count);
  /// What the slot is overridden with; empty when nothing is stored.
  static std::string GetWeaponSlot(int slot);
  static bool IsOverrideWeapons();
  /// The game is playing, with a state controller in the scene that says a run is going on.
  static bool CheckIfGameIsRunning();

  /// Starts the run, lets the boulder's bodies move, and switches the avalanche: on if the scene has it off, off if
  /// on.
  void Start() override;
};

}  // namespace sv
