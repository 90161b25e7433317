/*
 * Static accessors read and write preference keys directly and keep no copy, so each call sees the
 * latest stored value. At scene start the component moves the game into its running state, frees
 * the boulder and then flips the avalanche.
 */
#include "debug/developer/debug_controller.h"

#include "core/controllers/state_controller.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"
#include "world/objects/doomwall.h"

namespace sv {

SV_COMPONENT(DebugController);

namespace {
constexpr int DEFAULT_SLOT_COUNT = 2;
}  // namespace

int DebugController::slotCountOverride() { return Prefs::GetInt(OVERRIDE_WEAPON_SLOT_COUNT_KEY, DEFAULT_SLOT_COUNT); }

void DebugController::SetSlotCountOverride(int count) { Prefs::SetInt(OVERRIDE_WEAPON_SLOT_COUNT_KEY, count); }

std::string DebugController::GetWeaponSlot(int slot) {
  // The number is appended as it is, so slot 1 reads "weaponSlot_1".
  return Prefs::GetString(fmt::format("{}{}", WEAPON_SLOT_KEY, slot));
}

bool DebugController::IsOverrideWeapons() { return Prefs::GetInt(OVERRIDE_WEAPONS_KEY) > 0; }

bool DebugController::CheckIfGameIsRunning() { return !Application::isQuitting() && StateController::IsGameRunning(); }

void DebugController::Start() {
  if (StateController* state = StateController::instance()) state->SetGameState(StateController::State::GameRunning);
  if (Boulder* boulder = Boulder::Instance()) boulder->EnablePhysics();
  const LevelController* levels = LevelController::instance();
  // This check relies on the state set above, so it has to come after it; without a running game
  // or a doomwall the avalanche stays as the scene has it.
  if (!CheckIfGameIsRunning() || !levels || !levels->doomwall) return;
  Node& avalanche = levels->doomwall->node();
  avalanche.SetActive(!avalanche.activeInHierarchy());
}

}  // namespace sv
