/*
 * Places sacks near the boulder and records a pickup on the level controller. That shared flag is
 * how one sack stops the remaining spawners: each checks it in Start and on every Update, and
 * switches itself off once it is set.
 */
#include "world/objects/booster_sack.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"

namespace sv {

SV_COMPONENT(BoosterSack);
SV_COMPONENT(BoosterSackSpawner);

void BoosterSack::OnEntered(Collider& other) {
  if (!_isPickedUp && other.node().GetComponent<Boulder>()) Pickup();
}

void BoosterSack::Pickup() {
  if (LevelController* levels = LevelController::instance()) levels->isBoosterPickedUp = true;
  node().SetActive(false);
  if (Boulder* boulder = Boulder::Instance()) boulder->animator().PlayBoosterCollect();
  _isPickedUp = true;
}

void BoosterSackSpawner::Describe(Fields& fields) {
  fields("boosterSackPrefab", boosterSackPrefab);
  fields("cardPackPrefab", cardPackPrefab);
  fields("checkDistance", checkDistance);
}

void BoosterSackSpawner::Validate() {
  if (!boosterSackPrefab) throw std::runtime_error("boosterSackPrefab is missing");
}

void BoosterSackSpawner::Start() {
  CheckBoosterPickedup();
  // The roll is 0, 1 or 2 and only 1 shows the sack. Each spawner rolls for itself, once.
  show = Random::Range(0, 3) == 1;
}

bool BoosterSackSpawner::CheckBoosterPickedup() {
  const LevelController* levels = LevelController::instance();
  if (!levels || !levels->isBoosterPickedUp) return false;
  SetEnabled(false);
  return true;
}

bool BoosterSackSpawner::CheckIfRolledToShow() {
  if (!show) SetEnabled(false);
  return show;
}

void BoosterSackSpawner::Update() {
  if (CheckBoosterPickedup() || !CheckIfRolledToShow()) return;
  const Boulder* boulder = Boulder::Instance();
  // Without a boulder the spawner stays on and tries again at the next Update.
  if (!boulder || !boosterSackPrefab) return;
  // Height is ignored. With the default 40, a spawner at x = 140 still waits while the boulder is
  // at 100 and places the sack once it passes 100.
  if (std::abs(boulder->transform().position().x - transform().position().x) >= checkDistance) return;
  Instantiate(*boosterSackPrefab,
              {.parent = node().parent(), .position = transform().position(), .rotation = transform().rotation()});
  // Switching off here limits the spawner to one sack.
  SetEnabled(false);
}

}  // namespace sv
