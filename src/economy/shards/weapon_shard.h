#pragma once

#include <string_view>

#include "economy/shards/shard.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class WeaponVariable;

/// A stack of shards of one weapon kind.
class WeaponShard : public Shard {
 public:
  static constexpr std::string_view ID_PREFIX = "w_";

  /// Throws for a kind without a template.
  WeaponShard(WeaponType type, int numShards);

  /// Throws when the record has no id.
  static bool IsWeaponShard(const Json& node);
  Json ToJSON() const override;

  std::shared_ptr<WeaponVariable> weaponVariable() const;
  WeaponType weaponType() const;
};

}  // namespace sv
