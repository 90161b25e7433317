/*
 * Places the on-screen controls and links them to the boulder. OnCreate records the authored
 * positions, and Start then applies the saved layout, fills the ability buttons and listens for
 * equip changes, which run SetupWeapons again. The move buttons write their presses into the
 * boulder's input controller through Press and Release. Separately, the forward and jump buttons
 * can be made to pulse.
 */
#include "world/boulder/controls/player_ui_controls.h"

#include "core/helpers/scene_instance.h"
#include "core/save/save_controller.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "weapons/mount/ability_button.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/controls/controls_vignette.h"
#include "world/boulder/controls/jump_button.h"
#include "world/boulder/controls/move_button.h"

namespace sv {
namespace {

constexpr float PULSE_SCALE = 1.3f;
// The time of one swing, so growing and shrinking back takes 0.7 seconds.
constexpr float PULSE_SECONDS = 0.35f;

// With anchor and pivot in the same corner, the anchored position is the distance from that corner
// of the parent to the same corner of the container.
void MoveToCorner(RectTransform& container, Vec2 corner) {
  container.SetAnchor(Anchor::At(corner));
  container.SetPivot(corner);
}

}  // namespace

SV_COMPONENT(PlayerUIControls);

PlayerUIControls* PlayerUIControls::instance() { return SceneInstance<PlayerUIControls>(); }

int PlayerUIControls::ChosenIndex(std::string_view key, int count) {
  const int index = SaveController::GetInt(key);
  // A saved index may not fit the table, for example 5 with 3 entries; it falls back to the first
  // one.
  return index >= 0 && index < count ? index : 0;
}

Vec2 PlayerUIControls::ChosenOffset(const std::vector<Vec2>& offsets) {
  // ChosenIndex gives 0 even for a count of 0, so an empty table has to be caught before it is
  // indexed.
  if (offsets.empty()) return Vec2(0);
  const int count = static_cast<int>(offsets.size());
  // The two axes are chosen apart: horizontal choice 2 and vertical choice 0 give the x of entry 2
  // and the y of entry 0.
  return {offsets[ChosenIndex(HORIZONTAL_CONTROLS_KEY, count)].x, offsets[ChosenIndex(VERTICAL_CONTROLS_KEY, count)].y};
}

void PlayerUIControls::Describe(Fields& fields) {
  fields("abilityButtons", abilityButtons);
  fields("jumpButton", jumpButton);
  fields("rightButton", rightButton);
  fields("vignette", vignette);
  fields("abilitiesContainer", abilitiesContainer);
  fields("movementContainer", movementContainer);
  fields("movementOffsets", movementOffsets);
  fields("abilitiesOffsets", abilitiesOffsets);
}

void PlayerUIControls::Validate() {
  if (movementOffsets.empty() || abilitiesOffsets.empty()) throw std::runtime_error("an offset table is empty");
  // One saved index is used on both tables, so it has to mean the same choice in each.
  if (movementOffsets.size() != abilitiesOffsets.size()) throw std::runtime_error("the offset tables differ in length");
  if (abilityButtons.size() < 4) throw std::runtime_error("the mirrored layout swaps four ability buttons");
}

void PlayerUIControls::OnCreate() {
  // Recorded before Start moves the containers, since the chosen offsets are added to these
  // positions.
  _defaultMovementPosition = movementContainer->anchoredPosition();
  _defaultAbilitiesPosition = abilitiesContainer->anchoredPosition();
}

void PlayerUIControls::Start() {
  ApplyLayout();
  // Called once directly, so the buttons are filled without waiting for an equip change.
  SetupWeapons();
  Inventory::activeInventory().EventEquippedChange.Subscribe(this, &PlayerUIControls::SetupWeapons);
}

void PlayerUIControls::Press(bool isReverse) {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  BoulderInputController& input = boulder->input();
  input.isPushing = true;
  input.isReversing = isReverse;
  // Press raises this along with the push, and Release clears both. Release leaves `isReversing`
  // as it is, since the next Press writes it anew.
  input.wasSet = true;
}

void PlayerUIControls::Release() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  boulder->input().isPushing = false;
  boulder->input().wasSet = false;
}

void PlayerUIControls::ApplyLayout() {
  const bool isMirrored = SaveController::GetInt(MIRROR_CONTROLS_KEY) == 1;
  if (isMirrored) Mirror();
  // Flips x for the opposite corner, offset included: a default of (100, 50) with an offset of
  // (20, 0) lands at (-120, 50).
  const Vec2 side(isMirrored ? -1 : 1, 1);
  movementContainer->SetAnchoredPosition(side * (_defaultMovementPosition + ChosenOffset(movementOffsets)));
  abilitiesContainer->SetAnchoredPosition(side * (_defaultAbilitiesPosition + ChosenOffset(abilitiesOffsets)));
}

// Swaps positions relative to where the buttons stand now, so a second call would undo the swap;
// ApplyLayout runs it once, from Start.
void PlayerUIControls::Mirror() {
  MoveToCorner(*abilitiesContainer, {0, 0});
  MoveToCorner(*movementContainer, {1, 0});
  // The abilities stand in pairs, side by side, and each pair changes places.
  for (size_t i = 0; i + 1 < abilityButtons.size() && i < 4; i += 2) {
    Transform& first = abilityButtons[i]->node().transform();
    Transform& second = abilityButtons[i + 1]->node().transform();
    // Kept as a copy, because the first button has moved by the time the second needs its old
    // place.
    const Vec2 position = first.position();
    first.SetPosition(second.position());
    second.SetPosition(position);
  }
}

void PlayerUIControls::SetupWeapons() {
  // All go inactive before the mounts change, so none stays active with a weapon that is being
  // removed.
  for (const Ref<AbilityButton>& button : abilityButtons) button->SetActive(false);
  const Boulder* boulder = Boulder::Instance();
  // The mounts may hear of a change after the buttons do: they follow it first, or a button keeps a weapon that left.
  if (boulder) boulder->weapons().OnEquipChange();
  const std::vector<BoulderWeaponSlot*> slots =
      boulder ? boulder->weapons().slots() : std::vector<BoulderWeaponSlot*>();
  // Button i belongs to slot i. Buttons beyond the last slot are hidden, as are all of them
  // without a boulder.
  for (size_t i = 0; i < abilityButtons.size(); ++i) {
    AbilityButton& button = *abilityButtons[i];
    // Cargo and an empty slot have nothing to fire.
    BaseWeapon* weapon = i < slots.size() ? slots[i]->baseWeapon() : nullptr;
    if (weapon) {
      button.SetWeapon(weapon);
      button.SetActive(true);
    }
    button.node().SetActive(weapon != nullptr);
  }
}

Node* PlayerUIControls::PulseTarget(ControlAnimationType type) const {
  if (type == ControlAnimationType::PulseJump) return &jumpButton->node();
  if (type == ControlAnimationType::PulseRight) return &rightButton->node();
  // Null tells both callers to do nothing, which covers None and PulseAbility.
  return nullptr;
}

void PlayerUIControls::StartAnimation(ControlAnimationType type) {
  Node* target = PulseTarget(type);
  if (!target) return;
  Tweens::Kill(*target);
  // A pulse cut off midway leaves the scale between 1 and 1.3, and the new one would then swing
  // from there instead of from 1.
  target->transform().SetLocalScale(1);
  Tweens::Scale(*target, PULSE_SCALE, PULSE_SECONDS)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tweener::FOREVER, Loop::Yoyo)
      .Unscaled();
}

void PlayerUIControls::StopAnimation(ControlAnimationType type) {
  Node* target = PulseTarget(type);
  if (!target) return;
  // The pulse loops forever, so it has to be killed before the button can ease back from whatever
  // size it has.
  Tweens::Kill(*target);
  Tweens::Scale(*target, 1.0f, PULSE_SECONDS).Unscaled();
}

}  // namespace sv
