#include "world/objects/boulder_destroyable.h"

#include "run/level_controller.h"

namespace sv {

float DamageRule::Apply(float damage, int damageTier, int levelNumber) {
  // Step by step in single precision, as the tables were tuned with it.
  for (int difference = levelNumber - damageTier; difference > 0; --difference) damage += damage * -0.3f;
  return damage;
}

float DamageRule::Apply(float damage, int damageTier) {
  const LevelController* levels = LevelController::instance();
  return levels ? Apply(damage, damageTier, levels->selectedLevelNumber) : damage;
}

}  // namespace sv
