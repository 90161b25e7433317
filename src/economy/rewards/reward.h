#pragma once

#include <memory>
#include <string>

#include "economy/cosmetics/cosmetic_type.h"

namespace sv {

class Fields;
class WeaponTierInfo;
class WeaponVariable;
struct CosmeticReward;
struct WeaponReward;

/// The base of the records that name one item to be given.
struct Reward {
  /// The cosmetic's, else the weapon's, else "gold". Either may be null.
  static std::string GetAnalyticsRewardType(const WeaponReward* weaponReward, const CosmeticReward* cosmeticReward);

  bool operator==(const Reward&) const = default;
};

struct WeaponReward : Reward {
  WeaponReward() = default;
  WeaponReward(int weaponIndex, int level);

  void Describe(Fields& fields);
  /// The level that is given. A tier's last level cannot be, and steps down by one.
  int starRating() const;
  /// Null without a weapon controller, or without a template of that kind.
  std::shared_ptr<WeaponVariable> GetWeaponVariable() const;
  /// As an offer that costs nothing.
  WeaponTierInfo GetWeaponTierInfo(int checkpointPosition) const;

  bool operator==(const WeaponReward&) const = default;

  /// The number of a `WeaponType`.
  int weaponIndex = 0;

 private:
  int _starRating = 1;
};

struct MachineReward : Reward {
  MachineReward() = default;
  MachineReward(std::string id, int level) : id(std::move(id)), level(level) {}

  void Describe(Fields& fields);
  bool operator==(const MachineReward&) const = default;

  std::string id;
  int level = 0;
};

struct CosmeticReward : Reward {
  CosmeticReward() = default;
  CosmeticReward(CosmeticType type, std::string id) : type(type), id(std::move(id)) {}

  void Describe(Fields& fields);
  bool operator==(const CosmeticReward&) const = default;

  CosmeticType type = CosmeticType::Pilot;
  std::string id;
};

}  // namespace sv
