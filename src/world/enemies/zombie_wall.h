#pragma once

#include <string>
#include <vector>

#include "world/objects/destructible.h"

namespace sv {

class Animator;
class Doomwall;
class DoomwallInstantDestroy;
class SpriteRenderer;

/// A wall of zombies across the hill, too tall to jump. While the boulder works on it, it holds the avalanche just
/// behind the boulder; kept at it too long, it kicks the boulder back up the hill and lets the avalanche go. Broken,
/// it lets the avalanche go too. It is a block: hit points, damage, pay and pieces are the block's.
///
/// Its animator has the triggers "beingAttacked" and "kick"; its animation calls `PlayHurtSound` and, at the end of
/// the attack, `ResetAnimations`.
class ZombieWall : public Destructible {
 public:
  void Describe(Fields& fields) override;
  void FixedUpdate() override;

  /// One of `hurtSounds`, low and loud. Nothing when the sound manager has none of that name.
  void PlayHurtSound();
  /// Back to standing: the kick's countdown starts over.
  void ResetAnimations();
  /// Flashes the zombies painted on it.
  void SetColor(Color colour) override;

  std::vector<Ref<SpriteRenderer>> zombieSprites;
  Ref<Animator> anim;
  std::vector<std::string> hurtSounds;
  /// Carries the `ZombieWallKick`.
  Ref<Node> kickbox;
  bool kicked = false;
  /// Seconds to the next kick while it is under attack.
  float kickTimer = 2;
  float kickTimerMax = 2;

 protected:
  void OnDamage() override;
  void OnDie() override;

 private:
  /// The run's avalanche, or the scene's outside a run. Null once the win has taken its deadly side away.
  static Doomwall* FindAvalanche();
  static DoomwallInstantDestroy* FindKillZone();
};

/// The zombie wall's boot: a boulder that it meets is stopped and thrown back up the hill, and the avalanche comes on.
class ZombieWallKick : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEntered(Collider& other) override;

  /// Newtons for each kilogram of the boulder, for one physics step: 50 is a metre a second.
  float kickForce = 600;
};

}  // namespace sv
