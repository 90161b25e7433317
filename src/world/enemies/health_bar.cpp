/*
 * Scales, colours and places a bar from its owner's health in each update, where the subclasses
 * supply only the owner and its maximum.
 */
#include "world/enemies/health_bar.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "world/boulder/boulder.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(ZombieHPBar);
SV_COMPONENT(DestructibleHPBar);

void HealthBar::Describe(Fields& fields) {
  fields("healthBar", healthBar);
  fields("container", container);
}

void HealthBar::OnEnable() {
  // A bar that comes back from the pool still has its last owner's width, so it is filled again.
  SetHealthBar(1);
  AddToUpdater(this);
}

void HealthBar::OnDisable() { RemoveUpdater(this); }

void HealthBar::SetHealthBar(float health) {
  if (!healthBar) return;
  Transform& fill = healthBar->transform();
  // Half health gives a width of 0.675 and stays green; red begins below 0.6 / 1.35, about 44%
  // health.
  const float width = health * FULL_SCALE;
  fill.SetLocalScale({width, fill.localScale().y});
  healthBar->SetColor(width < LOW_SCALE ? Color{1, 0, 0, 1} : Color{0, 1, 0.159f, 1});
}

void HealthBar::OnUpdate() {
  BoulderDestroyable* target = owner();
  const Boulder* boulder = Boulder::Instance();
  // A missing owner is tested first, since its health is read right after.
  if (!target || target->hp <= 0 ||
      (boulder && boulder->transform().position().x - transform().position().x > BEHIND_DISTANCE)) {
    return node().SetActive(false);
  }
  const float maximum = ownerMaximum();
  const bool isFull = std::abs(target->hp - maximum) < 0.01f;
  // At full health the sprites are hidden but the bar stays active, so it can show up on a later
  // update.
  if (healthBar) healthBar->SetEnabled(!isFull);
  if (container) container->SetEnabled(!isFull);
  SetHealthBar(maximum > 0 ? target->hp / maximum : 0);
  transform().SetPosition(target->transform().position());
}

BoulderDestroyable* ZombieHPBar::owner() const { return myZombie.get(); }
float ZombieHPBar::ownerMaximum() const { return myZombie ? myZombie->maxHp : 1; }

BoulderDestroyable* DestructibleHPBar::owner() const { return myDestructible.get(); }
float DestructibleHPBar::ownerMaximum() const { return myDestructible ? myDestructible->maxDamage : 1; }

}  // namespace sv
