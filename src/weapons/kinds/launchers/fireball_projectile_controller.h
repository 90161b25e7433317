#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "weapons/kinds/guns/fired_shot.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Vector2Variable;

class Body;
class ParticleSystem;
class SpriteRenderer;

/// A burning rock of the flame thrower. It leaves with the boulder's velocity plus a random throw, spins, is harmless
/// for its first half second, and bursts on the first zombie, block or hill it touches, or by itself 2.5 s after it
/// left. It homes in on nothing.
class FireballProjectileController : public SubWeapon {
 public:
  enum class State { Init = 0, Flying = 1, Dead = 2, Finished = 3 };

  /// The rock's and the flames' tints from a weapon level on.
  struct FlameColors {
    void Describe(Fields& fields);

    int levelGate = 1;
    Color rockColor = Color::White();
    /// One for each colour key of the flames' gradient.
    std::vector<Color> colors;
  };

  static constexpr float ARM_SECONDS = 0.5f;
  static constexpr float FUSE_SECONDS = 2.5f;
  /// What is left of the trail after the burst has this long to die away.
  static constexpr float FADE_SECONDS = 1;

  void Describe(Fields& fields) override;
  void Update() override;
  void FixedUpdate() override;
  void OnTouched(const Contact& contact) override;
  void OnSetBaseWeapon() override;

  /// Spawns the burst where the fireball is, once.
  void Detonate();
  /// The burning look of a block that a fireball hit. Nothing without a sprite renderer.
  static void SetSpriteOnFire(Node& target);

  State state = State::Init;
  Vec2 movementVelocity{};
  bool armed = false;
  float finishedTimer = 0;
  float finishedArming = 0;

 private:
  void Launch();
  void CleanUp();
  void FadeOut(float step);

  Ref<Node> _spriteParent;
  Ref<SpriteRenderer> _rockSprite;
  float _rotationSpeed = 540;
  Ref<Node> explosionPrefab;
  /// Added to the boulder's velocity at launch, drawn anew for each rock.
  std::shared_ptr<Vector2Variable> fireballVelocity;
  std::vector<FlameColors> _colors;
  Ref<ParticleSystem> _flames;
  std::vector<Ref<ParticleSystem>> fx;
  Ref<Body> _rb;
  bool _hasDoneExplosion = false;
  FiredShot _shot;
};

}  // namespace sv
