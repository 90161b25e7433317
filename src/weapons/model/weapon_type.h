#pragma once

#include <string>

namespace sv {

/// Saves and sheets hold these numbers, so a new kind goes at the end.
enum class WeaponType {
  Spikes,
  Laser,
  PhaseEngine,
  PhaseSabers,
  StunGun,
  C4Drone,
  Rocket,
  RollerMines,
  FlameThrower,
  /// The placeholder in a locked slot. It never fires.
  Cargo,
  PhaseBall,
  Lance,
  /// Has no behaviour.
  CarpetBomb,
  Shockwave,
  Shotgun,
  MachineGun,
  PortableBlackHole,
  DiscBlades,
  Dash,
  Overdrive,
  PlasmaGun,
  StaticDischarge,
  Slam,
  Mortar,
};

enum class WeaponRarity { Common = 1, Rare, Epic, Legendary, Mythic };

/// How the player sets a weapon off.
enum class LaunchType { OnRelease, OnHold, Auto, SwipeDown, SwipeRight, DoubleTap };

/// The enumerator's name, or the number of a kind that has none.
std::string WeaponTypeName(WeaponType type);

}  // namespace sv
