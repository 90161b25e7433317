#pragma once

#include <vector>

#include "weapons/mount/active_time_weapon.h"

namespace sv {

class ParticleSystem;
class PhaseSaberController;

/// Blades of light drawn round the boulder at every release of the throttle and put away at its next press. Worked
/// by the throttle they cost nothing; the ability button draws a set for a charge.
class PhaseSabersWeapon : public ActiveTimeWeapon {
 public:
  void Describe(Fields& fields) override;
  /// Watches the throttle, in any game state.
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnWeaponActivate() override;

  /// From a release of the throttle to its next press.
  bool active = false;

 private:
  /// A new set each time: earlier ones may still be finishing.
  void ActivateSabers();

  Ref<Node> swordPrefab;
  /// Declared for the art; the weapon does not play it.
  Ref<ParticleSystem> swordLoadParticles;
  bool _lastPush = false;
  /// What it drew, which hangs on the boulder and would outlive it.
  std::vector<Ref<PhaseSaberController>> _drawn;
};

}  // namespace sv
