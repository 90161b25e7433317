/*
 * Decides which weapon and machine-stat templates are in force. Initialize() takes them from the
 * content, or from copies overwritten by the sheets, which it keeps in a cache that outlives the
 * scene. The list lookups ask the live controller first, then that cache, then the content.
 * Templates are handed out as shared pointers, so a change made through one is seen by all who
 * hold the same template.
 */
#include "weapons/mount/weapon_controller.h"

#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "gamedata/data_loader.h"
#include "garage/model/inventory.h"
#include "garage/model/machine_stat_csv_loader.h"
#include "garage/model/machine_stat_variable.h"
#include "garage/model/machine_variable.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_data_csv_loader.h"
#include "weapons/model/weapon_stat_csv_loader.h"
#include "weapons/model/weapon_variable.h"

namespace sv {
namespace {

constexpr std::string_view WEAPONS_FOLDER = "WeaponVariables";
constexpr std::string_view STATS_FOLDER = "BoulderStats";
constexpr std::string_view MACHINES_FOLDER = "Boulder";

/// What the sheets gave. It outlives the scene, so that no run reads them again.
struct SheetCache {
  // Empty means that nothing has been cached yet. Initialize() fills the stats in the same step,
  // so this list speaks for both.
  WeaponController::WeaponTemplates weapons;
  WeaponController::StatTemplates machineStats;
  bool mustReload = false;
};

// Gives the first match, or null. The search reads the member through each pointer, so the list
// must hold no null entry.
template <class Template, class Kind>
std::shared_ptr<Template> FindOfKind(const std::vector<std::shared_ptr<Template>>& templates, Kind Template::*member,
                                     Kind kind) {
  const auto found = std::ranges::find(templates, kind, member);
  return found == templates.end() ? nullptr : *found;
}

template <class Template, class Kind>
std::vector<std::shared_ptr<Template>> LoadInOrderOfKind(std::string_view folder, Kind Template::*member) {
  auto templates = Content::FindAll<Template>(folder);
  // Puts kinds 3, 1, 2 in the order 1, 2, 3, whatever order the content gave. Templates of the
  // same kind keep their order among themselves.
  std::ranges::stable_sort(templates, {}, member);
  return templates;
}

/// Lets `overwrite` loose on copies, so that the built-in templates stand whole if it fails halfway.
template <class Template, class Overwrite>
auto ApplySheets(std::string_view what, const std::vector<std::shared_ptr<Template>>& builtIn, Overwrite overwrite) {
  std::vector<std::shared_ptr<Template>> copies;
  copies.reserve(builtIn.size());
  for (const auto& original : builtIn) copies.push_back(std::make_shared<Template>(*original));
  const bool isSound = overwrite(copies);
  Log::Info("[WeaponController] Loading {} from {}.", what, isSound ? "CSVs" : "Resources, due to parse error");
  // It is all or nothing: one failure gives up every copy, including those already overwritten
  // well.
  return isSound ? copies : builtIn;
}

bool ReadWeaponSheets(const WeaponController::WeaponTemplates& weapons) {
  // Both sheets write into the same templates. The results are joined only at the end, so the
  // second sheet is read even when the first fails, yet either failure makes ApplySheets() fall
  // back to the built-in weapons.
  const bool hasData =
      WeaponDataCSVLoader::LoadDataFromCSV(DataLoader::LoadFile(DataLoader::WEAPON_DATA_FILENAME), weapons, false);
  const bool hasStats =
      WeaponStatCSVLoader::LoadDataFromCSV(DataLoader::LoadFile(DataLoader::WEAPON_STATS_FILENAME), weapons, false);
  return hasData && hasStats;
}

// Judged apart from the weapon sheets: a bad stat sheet leaves overwritten weapons in force, and
// the other way round.
bool ReadStatSheet(const WeaponController::StatTemplates& stats) {
  return MachineStatCSVLoader::LoadDataFromCSV(DataLoader::LoadFile(DataLoader::BOULDER_STATS_FILENAME), stats, false);
}

}  // namespace

SV_COMPONENT(WeaponController);

void WeaponController::Describe(Fields& fields) {
  fields("unlockPreviousTierGemCost", unlockPreviousTierGemCost);
  fields("unlockCurrentTierGemCost", unlockCurrentTierGemCost);
  fields("unlockNextTierGemCost", unlockNextTierGemCost);
  fields("unlockNextTierCoinConversionCost", unlockNextTierCoinConversionCost);
  fields("galaxyWeaponUnlockGemAmount", galaxyWeaponUnlockGemAmount);
  fields("underpoweredLevelDifference", underpoweredLevelDifference);
  fields("shardsPerAd", shardsPerAd);
  fields("shardsOfMaxWeaponToGive", shardsOfMaxWeaponToGive);
  fields("chargeDuration", chargeDuration);
  fields("defaultBGColor", defaultBGColor);
  fields("upgradeExceptions", upgradeExceptions);
}

void WeaponController::Initialize() {
  // Without files the cache is neither read nor filled, and a reload that was asked for stays
  // pending until files exist.
  if (!DataLoader::HasFiles()) {
    _weapons = LoadAllWeaponVariableTemplates();
    _machineStats = LoadAllMachineStatTemplates();
    return Log::Info("[WeaponController] Loading WeaponVariables and MachineStats from Resources.");
  }
  SheetCache& cache = Global<SheetCache>();
  // The exchange must come first. Behind the check for an empty cache it would be skipped on the
  // first load, and a pending flag would make the next scene read the sheets a second time. After
  // a parse error the cache holds the built-in templates, so the sheets are not tried again until
  // a reload is asked for.
  if (std::exchange(cache.mustReload, false) || cache.weapons.empty()) {
    cache.weapons = ApplySheets("WeaponVariables", LoadAllWeaponVariableTemplates(), ReadWeaponSheets);
    cache.machineStats = ApplySheets("MachineStats", LoadAllMachineStatTemplates(), ReadStatSheet);
  } else {
    Log::Info("[WeaponController] Loading WeaponVariables from cache.");
    Log::Info("[WeaponController] Loading MachineStats from cache.");
  }
  _weapons = cache.weapons;
  _machineStats = cache.machineStats;
}

void WeaponController::Start() { Inventory::mainInventory(); }

// The list is a copy that the caller may reorder freely, but the templates in it are the shared
// ones. With neither a controller's list nor a cache, each call goes to the content again.
WeaponController::WeaponTemplates WeaponController::weapons() {
  const WeaponController* controller = instance();
  if (controller && !controller->_weapons.empty()) return controller->_weapons;
  const WeaponTemplates& cached = Global<SheetCache>().weapons;
  return cached.empty() ? LoadAllWeaponVariableTemplates() : cached;
}

std::shared_ptr<WeaponVariable> WeaponController::GetWeapon(WeaponType type) {
  const WeaponController* controller = instance();
  // Only an absent or unfilled controller leads to the cache and the content. Once its list is
  // filled, a kind missing from it gives null, even if the content has one.
  if (!controller || controller->_weapons.empty()) return LoadWeaponVariable(type);
  return FindOfKind(controller->_weapons, &WeaponVariable::weaponType, type);
}

WeaponController::StatTemplates WeaponController::machineStats() {
  const WeaponController* controller = instance();
  if (controller && !controller->_machineStats.empty()) return controller->_machineStats;
  const StatTemplates& cached = Global<SheetCache>().machineStats;
  return cached.empty() ? LoadAllMachineStatTemplates() : cached;
}

// Searches the list that machineStats() gives, so it follows the same fallbacks, and copies that
// list on every call.
std::shared_ptr<MachineStatVariable> WeaponController::GetMachineStat(MachineStatType statType) {
  return FindOfKind(machineStats(), &MachineStatVariable::statType, statType);
}

std::shared_ptr<WeaponVariable> WeaponController::LoadWeaponVariable(WeaponType type) {
  // The cache goes first so that the sheets' numbers win over the built-in ones. A kind missing
  // there is looked up by path: the folder, then "Weapon" joined to the kind's name.
  if (auto cached = FindOfKind(Global<SheetCache>().weapons, &WeaponVariable::weaponType, type)) return cached;
  return Content::Find<WeaponVariable>(fmt::format("{}/Weapon{}", WEAPONS_FOLDER, WeaponTypeName(type)));
}

WeaponController::WeaponTemplates WeaponController::LoadAllWeaponVariableTemplates() {
  return LoadInOrderOfKind(WEAPONS_FOLDER, &WeaponVariable::weaponType);
}

WeaponController::StatTemplates WeaponController::LoadAllMachineStatTemplates() {
  return LoadInOrderOfKind(STATS_FOLDER, &MachineStatVariable::statType);
}

std::shared_ptr<MachineVariable> WeaponController::LoadMachineVariableTemplate(std::string_view name) {
  return Content::Find<MachineVariable>(fmt::format("{}/{}", MACHINES_FOLDER, name));
}

// Not sorted, unlike the weapons and stats: the order is the content's.
std::vector<std::shared_ptr<MachineVariable>> WeaponController::LoadAllMachineVariableTemplates() {
  return Content::FindAll<MachineVariable>(MACHINES_FOLDER);
}

bool WeaponController::forceReloadCSVs() { return Global<SheetCache>().mustReload; }

void WeaponController::SetForceReloadCSVs(bool mustReload) { Global<SheetCache>().mustReload = mustReload; }

int WeaponController::GetWeaponCountByWeaponIndex(int weaponIndex) {
  // Null entries are passed over and duplicates count separately: with kinds 4, none, 4 and 2
  // equipped, asking for 4 gives 2.
  const auto isOfKind = [weaponIndex](const auto& weapon) { return weapon && weapon->index() == weaponIndex; };
  return static_cast<int>(std::ranges::count_if(Inventory::activeInventory().equippedWeapons(), isOfKind));
}

int WeaponController::GetNumAdBoulderSlotsUnlocked() { return SaveController::GetInt(UNLOCK_AD_BOULDER_SLOT_KEY); }

// The saved count and the loop are both needed: the count serves inventories that load later, the
// loop those already in memory, which do not see it rise.
void WeaponController::UnlockSingleAdBoulderSlot() {
  // Loaded before the count rises, or a fresh inventory would open this slot twice.
  const auto inventories = Inventory::GetInventories();
  SaveController::SetAddInt(UNLOCK_AD_BOULDER_SLOT_KEY, 1, 0, SaveLocation::LocalAndCloud);
  for (Inventory* inventory : inventories) {
    if (inventory) inventory->UnlockNextSlot();
  }
}

}  // namespace sv
