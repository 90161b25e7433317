#pragma once

#include <vector>

#include "weapons/mount/sub_weapon.h"

namespace sv {

class Node;
class ParticleSystem;
class PhaseEngineWeapon;

/// The look of a phase around the boulder. It times the phase, warns a second before its end, bursts, and makes the
/// boulder solid again `timeTillPhaseDisable` seconds after the burst; it is gone 2 s after the burst.
class PhaseEngineController : public SubWeapon {
 public:
  static constexpr float WARNING_SECONDS = 1;
  static constexpr float REMOVAL_SECONDS = 2;

  void Describe(Fields& fields) override;
  void FixedUpdate() override;
  /// Ends the phase it is still holding, as after a death just after the burst.
  void OnDestroy() override;

  /// Has no guard: each call bursts again.
  void Detonate();

  Ref<PhaseEngineWeapon> pew;
  bool prefinishSound = false;
  float timeTillDetonation = 2;
  float timeTillPhaseDisable = 0.2f;
  bool detonated = false;

 private:
  /// Once: a later phase of the same weapon is not cut short.
  void EndPhasing();

  std::vector<Ref<ParticleSystem>> particleSystems;
  Ref<Node> phaseExplosion;
  bool _hasEndedPhasing = false;
};

}  // namespace sv
