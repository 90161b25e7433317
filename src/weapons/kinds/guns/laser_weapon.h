#pragma once

#include "weapons/mount/active_time_weapon.h"

namespace sv {

class LaserController;

/// The slot of the laser. It only switches the turret on when the run starts; the turret fires on its own.
class LaserWeapon : public ActiveTimeWeapon {
 public:
  void OnGameStart() override;

  LaserController* laser() const { return _laser.get(); }

 private:
  Ref<LaserController> _laser;
};

}  // namespace sv
