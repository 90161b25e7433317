#pragma once

#include "engine/base/event.h"
#include "weapons/mount/base_weapon.h"

namespace sv {

/// A swipe down in the air drives the boulder into the ground, and the landing flattens what lies around it. The
/// motor does the dive and the blast; this weapon only decides when, with its row's numbers.
class SlamWeapon : public BaseWeapon {
 public:
  void OnDestroy() override;
  /// Only in the air, and not during a slam.
  bool canFire() const override;
  /// Nothing when it cannot fire: the swipe and the button both come here.
  void Fire() override;
  /// Also listens to the boulder's swipes down.
  void OnGameStart() override;

  /// Declared for listeners of its own; nothing raises it.
  Event<> EventSwipeDown;
};

}  // namespace sv
