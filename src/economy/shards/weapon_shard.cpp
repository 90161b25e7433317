/*
 * Ties a stack of shards to the weapon template that the controller returns for its kind. The
 * constructor refuses a kind without one, so the accessors below can cast the shardable and
 * dereference it without a null check.
 */
#include "economy/shards/weapon_shard.h"

#include "core/json.h"
#include "gamedata/json_node_extensions.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

constexpr std::string_view OLD_ID_PREFIX = "weapon_";

}  // namespace

WeaponShard::WeaponShard(WeaponType type, int numShards) : Shard(WeaponController::GetWeapon(type), numShards) {
  if (!shardable()) throw std::runtime_error("There is no weapon " + WeaponTypeName(type) + ".");
}

bool WeaponShard::IsWeaponShard(const Json& node) {
  const auto id = JSONNodeExtensions::Require<std::string>(node, {"i", "id"});
  // Records may carry either prefix, so both count as weapon shards.
  return id.starts_with(ID_PREFIX) || id.starts_with(OLD_ID_PREFIX);
}

Json WeaponShard::ToJSON() const {
  Json record = Shard::ToJSON();
  record["t"] = weaponVariable()->index();
  return record;
}

std::shared_ptr<WeaponVariable> WeaponShard::weaponVariable() const {
  return std::static_pointer_cast<WeaponVariable>(shardable());
}

WeaponType WeaponShard::weaponType() const { return weaponVariable()->weaponType; }

}  // namespace sv
