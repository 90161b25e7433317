#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class AudioSource;
class FloatVariable;
class LevelManager;
enum class DeathCondition;

/// The avalanche that chases the boulder down the hill from the left. It waits for the player to get going, then
/// comes on faster with the win streak and each checkpoint, at double speed while far behind.
class Doomwall : public Component {
 public:
  /// How far behind the boulder it starts, and lands after a continue.
  static constexpr float AWAY_DISTANCE = 50;
  static constexpr float MAX_LEAD = 100;
  static constexpr float FREEZE_DISTANCE = 11;
  static constexpr float START_DISTANCE = 20;

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetTheme();
  void StayOnY();
  void Move();
  void ActualSpeedCalc();
  bool HasPlayerMoved20Units() const;
  void SetPositionAwayFromPlayer();
  /// Pulls it up to `rightBehindPlayerXOffset` behind the boulder, never back.
  void SetRightBehindPlayer();
  void CheckPlayerAndFreeze();
  void SetToInitPos();
  /// It can no longer kill.
  void DisableInstantDestroy();

  Ref<Node> player;
  Ref<LevelManager> lm;
  float startDelay = 1;
  float rightBehindPlayerXOffset = 8;
  Vec2 initPosOfPlayer{0};
  std::shared_ptr<FloatVariable> doomwallMoveSpeed;
  std::shared_ptr<FloatVariable> checkpointModifier;
  float actualSpeed = 0;
  Vec2 initPos{0};
  bool wasRevived = false;
  bool freezeAvalanche = false;
  Ref<Node> snow, grass, graveyard, cherryblossom, desert, greenice, lava;

 private:
  float PlayerX() const;
  void SetX(float x);
};

/// The avalanche's roar: loud when it is on the boulder's heels, gone when it is far behind, and hushed once the run
/// stops.
class AvalancheRumble : public Component {
 public:
  /// How fast the volume follows, a second.
  static constexpr float FADE = 1.5f;

  void Describe(Fields& fields) override;
  void Validate() override;
  void Update() override;

  /// Looping, and started on enable.
  Ref<AudioSource> source;
  float maxVolume = 0.8f;
  /// Full volume from this gap down, and silence from `silentDistance` up.
  float loudDistance = 8;
  float silentDistance = 45;

 private:
  Ref<Doomwall> _wall;
};

/// The deadly side of the avalanche: a boulder that enters it dies.
class DoomwallInstantDestroy : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEntered(Collider& other) override;

  bool playHaptic = true;
  float delayAfterExplosion = 1.9f;
  DeathCondition normalDeathCondition{};
  DeathCondition zombieWallDeathCondition{};
  bool didHitZombieWall = false;
};

}  // namespace sv
