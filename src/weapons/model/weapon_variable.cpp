/*
 * Answers questions about one weapon kind from its upgrade table, its art for each tier and the
 * player's save. `OnLoaded` must run once the fields are read, because the level lookups rely on
 * at least one row. Levels count from 1 and `upgrades` from 0, so the lookups shift between the
 * two. Early unlocks and changed prices are kept in the save and not in the template, so their
 * setters are const.
 */
#include "weapons/model/weapon_variable.h"

#include "core/save/save_controller.h"
#include "economy/shards/weapon_shard.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "run/level_controller.h"
#include "ui/localization/sv_localization.h"

namespace sv {
namespace {

constexpr std::string_view BUY_PRICE_PREFIX_KEY = "BUY_WEAPON_PRICE_";

// The key ends in the kind's number: for Laser, which is 1, the early unlock is
// "FORCE_UNLOCK_PREFIX_1". Renumbering the kinds would attach saved values to the wrong weapon.
std::string KeyOf(std::string_view prefix, const WeaponVariable& weapon) {
  return fmt::format("{}{}", prefix, weapon.index());
}

}  // namespace

SV_ASSET(WeaponVariable);

void WeaponVariable::Tier::Describe(Fields& fields) {
  fields("tier", tier);
  fields("boulderSprite", boulderSprite);
  fields("inventoryIcon", inventoryIcon);
  fields("inventoryContainer", inventoryContainer);
  fields("hudIcon", hudIcon);
}

void WeaponVariable::DamageMultiplier::Describe(Fields& fields) {
  fields("material", material);
  fields("multiplier", multiplier);
}

void WeaponVariable::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("inventoryIcon", inventoryIcon);
  fields("inventoryContainer", inventoryContainer);
  fields("hudIcon", hudIcon);
  fields("bgColor", bgColor);
  fields("unlocalizedItemName", unlocalizedItemName);
  fields("itemNameLocId", itemNameLocId);
  fields("itemDescriptionLocId", itemDescriptionLocId);
  fields("previewVideoName", previewVideoName);
  fields("purchasePrice", purchasePrice);
  fields("duplicatePrice", duplicatePrice);
  fields("maxOwnedCount", maxOwnedCount);
  fields("unlockLevel", unlockLevel);
  fields("statDescription", statDescription);
  fields("weaponType", weaponType);
  fields("rarity", rarity);
  fields("activationType", activationType);
  fields("multipliers", multipliers);
  fields("prefabs", prefabs);
  fields("upgrades", upgrades);
  fields("tiers", tiers);
  fields("growth", _growth);
}

void WeaponVariable::OnLoaded() {
  if (upgrades.empty()) upgrades = _growth.MakeRows();
  // Checked only after the growth rules have had their chance. Without a row, `GetUpgradeLevel`
  // would have nothing to clamp to.
  if (upgrades.empty()) throw ContentError("a weapon needs 'upgrades' or a 'growth' with a 'tierCount'");
  // This must come before the HUD icon, which falls back to the inventory icon and so may end up
  // as `sprite` as well.
  if (!inventoryIcon) inventoryIcon = sprite;
  if (!hudIcon) hudIcon = inventoryIcon;
  // Needs the finished rows. A `max` of 0 counts as left out: damage values of 10, 20 and 35 give
  // a bar of 35. The cast is there for the columns that hold an int.
  statDescription.ForEach([this](StatDescription::Stat& stat, auto column) {
    if (stat.max == 0) stat.max = static_cast<float>(std::ranges::max(upgrades, {}, column).*column);
  });
}

std::string WeaponVariable::itemName() const { return SVLocalization::GetTranslation(itemNameLocId); }

std::string WeaponVariable::itemDescription() const { return SVLocalization::GetTranslation(itemDescriptionLocId); }

const WeaponVariable::Tier* WeaponVariable::GetTier(int tier) const {
  const auto found = std::ranges::find(tiers, tier, &Tier::tier);
  return found == tiers.end() ? nullptr : &*found;
}

// The fallback serves both a tier without an entry and an entry that lacks this one sprite, so a
// tier can replace part of its art. The result is a reference to a sprite held elsewhere, not a
// copy.
const Sprite& WeaponVariable::GetArt(int tier, Sprite Tier::*ofTier, const Sprite& fallback) const {
  const Tier* art = GetTier(tier);
  return art && art->*ofTier ? art->*ofTier : fallback;
}

const Sprite& WeaponVariable::GetBoulderSprite(int tier) const { return GetArt(tier, &Tier::boulderSprite, sprite); }

const Sprite& WeaponVariable::GetInventoryIcon(int tier) const {
  return GetArt(tier, &Tier::inventoryIcon, inventoryIcon);
}

const Sprite& WeaponVariable::GetInventoryContainer(int tier) const {
  return GetArt(tier, &Tier::inventoryContainer, inventoryContainer);
}

const Sprite& WeaponVariable::GetHudIcon(int tier) const { return GetArt(tier, &Tier::hudIcon, hudIcon); }

const WeaponVariable::UpgradeLevel& WeaponVariable::GetUpgradeLevel(int level) const {
  // With 20 rows, level 0 gives row 0 and level 25 gives row 19.
  return upgrades.at(Clamp(level, 1, maxLevel()) - 1);
}

int WeaponVariable::GetTierFromLevel(int level) const {
  // A level past the end counts as level 1, unlike in `GetUpgradeLevel`: with 20 rows, level 25
  // gives the tier of row 0, not of row 19.
  return GetUpgradeLevel(level > maxLevel() ? 1 : level).tierNumber;
}

int WeaponVariable::GetMinLevelOfTier(int tier) const {
  // The search runs from the front, so the first row of the tier decides, and its position plus
  // one is the level.
  for (int row = 0; row < maxLevel(); ++row) {
    if (upgrades[row].tierNumber == tier) return row + 1;
  }
  return -1;
}

int WeaponVariable::GetMaxLevelOfTier(int tier) const {
  // The row position is returned without adding one, and that makes the cap: if tier 2 fills
  // levels 11 to 20, its last row is 19 and so is its cap. The search runs down to -1 when no row
  // matches.
  int row = maxLevel() - 1;
  while (row >= 0 && upgrades[row].tierNumber != tier) --row;
  return row;
}

int WeaponVariable::GetGenericTierFromLevel(int level) {
  // The division must be in floating point: level 15 gives 1.5 and rounds up to tier 2, where
  // integer division would give 1.
  return CeilToInt(static_cast<double>(level) / LEVELS_PER_TIER);
}

int WeaponVariable::GetValidWeaponRewardLevel(int level) {
  // Level 20 becomes 19 and level 15 stays. Level 0 also divides evenly, and the lower bound turns
  // it into 1.
  return level % LEVELS_PER_TIER == 0 ? std::max(level - 1, 1) : level;
}

std::vector<int> WeaponVariable::GetPurchasableUpgradeIndexes() const {
  std::vector<int> rows;
  for (int row = 0; row < maxLevel(); ++row) {
    // These are positions, not levels: when level 11 is sold, the list holds 10.
    if (upgrades[row].purchaseCost > 0) rows.push_back(row);
  }
  return rows;
}

float WeaponVariable::GetDamageMultiplier(MaterialType material) const {
  const auto found = std::ranges::find(multipliers, material, &DamageMultiplier::material);
  // A material that is not listed leaves the damage unchanged. If one is listed twice, the first
  // entry counts.
  return found == multipliers.end() ? 1 : found->multiplier;
}

std::vector<Node*> WeaponVariable::GetWeaponPrefabs() const {
  std::vector<Node*> templates;
  templates.reserve(prefabs.size());
  // A null is pushed like any other result, so the positions stay in step with `prefabs`.
  for (const std::string& name : prefabs) templates.push_back(Content::FindTemplate("Weapons/" + name));
  return templates;
}

bool WeaponVariable::isUnlocked() const {
  // Either condition is enough: with an `unlockLevel` of 5, the kind opens at five unlocked
  // levels, or sooner through the saved flag. The level controller must exist.
  return std::ssize(LevelController::instance()->unlockedLevels()) >= unlockLevel || isEarlyUnlocked();
}

bool WeaponVariable::isEarlyUnlocked() const {
  return SaveController::GetInt(KeyOf(FORCE_UNLOCK_PREFIX_KEY, *this), 0) == 1;
}

void WeaponVariable::ForceUnlockWeapon() const {
  // Writes the exact value that `isEarlyUnlocked` compares with.
  SaveController::SetInt(KeyOf(FORCE_UNLOCK_PREFIX_KEY, *this), 1, SaveLocation::LocalAndCloud);
}

int WeaponVariable::GetBuyFirstPrice() const {
  // `purchasePrice` is only the default. Once `SetPrice` has saved a price, a new value in the
  // template or sheet no longer shows here.
  return SaveController::GetInt(KeyOf(BUY_PRICE_PREFIX_KEY, *this), purchasePrice);
}

void WeaponVariable::SetPrice(int price) const {
  // A negative price is saved as 0.
  SaveController::SetInt(KeyOf(BUY_PRICE_PREFIX_KEY, *this), std::max(0, price), SaveLocation::LocalAndCloud);
}

std::string WeaponVariable::shardID() const { return KeyOf(WeaponShard::ID_PREFIX, *this); }

std::shared_ptr<Shard> WeaponVariable::CreateShard(int count) const {
  return std::make_shared<WeaponShard>(weaponType, count);
}

bool WeaponVariable::canGetShards() const { return Inventory::activeInventory().OwnsWeaponOfType(weaponType, false); }

int WeaponVariable::GetNumShardsOwned() const { return Inventory::activeInventory().GetNumShards(*this); }

float WeaponVariable::GetShardProgress() const {
  const auto stack = Inventory::activeInventory().GetShard(*this);
  // Without a stack of shards in the active inventory, the progress is 0.
  return stack ? stack->progress() : 0;
}

}  // namespace sv
