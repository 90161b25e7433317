#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Anything in a run that can be hurt and killed: a zombie or a block. Weapons keep their targets as these.
class BoulderDestroyable : public Component {
 public:
  virtual bool IsDead() const = 0;

  /// At 0 or below it is dead.
  float hp = 0;
};

/// What an explosion or an area effect damages. The damage carries no tier.
class IExplosionAffected {
 public:
  virtual void TakeDamage(float amount) = 0;

 protected:
  ~IExplosionAffected() = default;
};

namespace DamageRule {

/// Breaks anything at once: the slam, the power ball and the cannon flight deal it to blocks.
constexpr float INFINITE_DAMAGE = 9999999;
/// What velocity breaks and destroying explosions deal.
constexpr float DESTROY_DAMAGE = 99999;

/// A hit of a weapon of a tier below the level loses 30 % for each level number between them; a tier at or above the
/// level changes nothing.
float Apply(float damage, int damageTier, int levelNumber);
/// The same, at the selected level of this scene's level controller; unchanged without one.
float Apply(float damage, int damageTier);

}  // namespace DamageRule

}  // namespace sv
