#pragma once

#include "core/update/updatable.h"
#include "engine/scene/component.h"

namespace sv {

class BoulderDestroyable;
class Destructible;
class SpriteRenderer;
class Zombie;

/// The bar over a zombie or a block after its first hit that it survived. It follows its owner, and goes back to the
/// pool when the owner is dead or gone, or far behind the boulder.
class HealthBar : public Component, public IUpdatable {
 public:
  /// Below this much of the fill's full width it turns red.
  static constexpr float LOW_SCALE = 0.6f;
  static constexpr float FULL_SCALE = 1.35f;
  /// How far behind the boulder a bar may be left.
  static constexpr float BEHIND_DISTANCE = 20;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  /// From 0 to 1.
  void SetHealthBar(float health);

  Ref<SpriteRenderer> healthBar;
  Ref<SpriteRenderer> container;

 protected:
  virtual BoulderDestroyable* owner() const = 0;
  virtual float ownerMaximum() const = 0;
};

class ZombieHPBar : public HealthBar {
 public:
  Ref<Zombie> myZombie;

 protected:
  BoulderDestroyable* owner() const override;
  float ownerMaximum() const override;
};

class DestructibleHPBar : public HealthBar {
 public:
  Ref<Destructible> myDestructible;

 protected:
  BoulderDestroyable* owner() const override;
  float ownerMaximum() const override;
};

}  // namespace sv
