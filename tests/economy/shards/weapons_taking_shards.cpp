/*
 * Defines assets for the named weapon kinds that ask for 12 shards in total and inherit their
 * other values from Tables/Weapon.
 */
#include "economy/shards/weapons_taking_shards.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "weapons/model/weapon_variable.h"

namespace sv {
namespace {

class WeaponTakingShards : public WeaponVariable {
 public:
  int totalShardsToComplete() const override { return 12; }
};

SV_ASSET(WeaponTakingShards);

}  // namespace

void LetWeaponsTakeShards(std::initializer_list<const char*> kinds) {
  for (const char* kind : kinds) {
    // Doubled braces come out of fmt as single ones, so "Laser" gives {asset: WeaponTakingShards,
    // from: Tables/Weapon, weaponType: Laser}.
    Content::Define(fmt::format("WeaponVariables/Weapon{}", kind),
                    fmt::format("{{asset: WeaponTakingShards, from: Tables/Weapon, weaponType: {}}}", kind));
  }
}

}  // namespace sv
