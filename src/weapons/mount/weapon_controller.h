#pragma once

#include <memory>
#include <vector>

#include "core/controllers/base_controller.h"
#include "engine/base/color.h"
#include "garage/model/machine_stat_type.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class FloatVariable;
class IntVariable;
class MachineStatVariable;
class MachineVariable;
class WeaponVariable;

/// Holds the weapon and machine-stat templates in force: the built-in ones, or copies overwritten by downloaded sheets.
/// It also counts the weapon slots that the player has earned. The static lookups work before `Initialize` and in a
/// scene without a controller, and give null for what has no template.
class WeaponController : public GenericBaseController<WeaponController> {
 public:
  static constexpr std::string_view UNLOCK_AD_BOULDER_SLOT_KEY = "UNLOCK_AD_BOULDER_SLOT";

  using WeaponTemplates = std::vector<std::shared_ptr<WeaponVariable>>;
  using StatTemplates = std::vector<std::shared_ptr<MachineStatVariable>>;

  /// By kind number.
  static WeaponTemplates weapons();
  static std::shared_ptr<WeaponVariable> GetWeapon(WeaponType type);
  static std::shared_ptr<WeaponVariable> GetWeapon(int index) { return GetWeapon(static_cast<WeaponType>(index)); }
  /// By stat number.
  static StatTemplates machineStats();
  static std::shared_ptr<MachineStatVariable> GetMachineStat(MachineStatType statType);

  /// From the sheets last read, or else built in.
  static std::shared_ptr<WeaponVariable> LoadWeaponVariable(WeaponType type);
  // The built-in templates.
  static WeaponTemplates LoadAllWeaponVariableTemplates();
  static StatTemplates LoadAllMachineStatTemplates();
  static std::shared_ptr<MachineVariable> LoadMachineVariableTemplate(std::string_view name);
  static std::vector<std::shared_ptr<MachineVariable>> LoadAllMachineVariableTemplates();

  /// Set after a download, so that the next `Initialize` reads the sheets again.
  static bool forceReloadCSVs();
  static void SetForceReloadCSVs(bool mustReload);

  /// Among the equipped weapons of the active inventory.
  static int GetWeaponCountByWeaponIndex(int weaponIndex);
  static int GetNumAdBoulderSlotsUnlocked();
  /// Opens one more slot of every machine in both inventories.
  static void UnlockSingleAdBoulderSlot();

  void Describe(Fields& fields) override;
  void Initialize() override;
  /// Loads the main inventory, now that the controllers' pass has settled the save and the templates.
  void Start() override;

  std::shared_ptr<IntVariable> unlockPreviousTierGemCost;
  std::shared_ptr<IntVariable> unlockCurrentTierGemCost;
  /// What each tier ahead of the player adds to an offer.
  std::shared_ptr<IntVariable> unlockNextTierGemCost;
  /// The gems that replace a coin price in a tier ahead.
  std::shared_ptr<IntVariable> unlockNextTierCoinConversionCost;
  /// Paid in place of a checkpoint's weapon that the player owns as a galaxy weapon.
  std::shared_ptr<IntVariable> galaxyWeaponUnlockGemAmount;
  std::shared_ptr<IntVariable> underpoweredLevelDifference;
  std::shared_ptr<IntVariable> shardsPerAd;
  std::shared_ptr<FloatVariable> shardsOfMaxWeaponToGive;
  float chargeDuration = 0;
  /// Of an empty weapon slot.
  Color defaultBGColor;
  /// Kinds that the garage's upgrade tutorial passes over.
  std::vector<WeaponType> upgradeExceptions;

 private:
  WeaponTemplates _weapons;
  StatTemplates _machineStats;
};

}  // namespace sv
