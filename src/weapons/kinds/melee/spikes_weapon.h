#pragma once

#include "weapons/mount/active_time_weapon.h"

namespace sv {

class SpikesController;

/// A ring of spikes that springs out around the boulder whenever the throttle is pressed, and folds away when it is
/// let go. Worked by the throttle it costs nothing; its ability button brings it out for a charge.
class SpikesWeapon : public ActiveTimeWeapon {
 public:
  void Describe(Fields& fields) override;
  /// Watches the throttle, in any game state.
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnWeaponActivate() override;

  /// From a press of the throttle to its release.
  bool active = false;

 private:
  /// Makes the ring the first time, and brings it out again after that.
  void ActivateSpikes();

  Ref<Node> spikesPrefab;
  Ref<SpikesController> _controller;
  bool _lastPush = false;
};

}  // namespace sv
