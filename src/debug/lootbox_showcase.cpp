/*
 * Builds made-up rewards and hands them to the lootbox popup, one action for each kind of chest.
 * All of them go through one helper, which finds the popup and fills in the arguments that the
 * samples have in common. The rewards are assembled inside the actions, so each press starts from
 * a new one.
 */
#include "debug/lootbox_showcase.h"

#include "economy/chest/lootbox_popup.h"
#include "economy/cosmetics/cosmetic_type.h"
#include "economy/shards/weapon_shard.h"
#include "engine/prelude.h"
#include "ui/popups/popup_controller.h"
#include "weapons/model/weapon_type.h"

namespace sv {
namespace {

using Rarity = LootboxPopup::Rarity;

// The title is optional: without one the popup receives an empty optional, as it does for all the
// samples but "Titled".
void Show(const LootboxReward& reward, std::optional<Rarity> rarity, std::optional<std::string> title = {}) {
  const auto popups = PopupController::instance();
  const Ref<LootboxPopup> popup = popups ? popups->GetPopup<LootboxPopup>(PopupType::Lootbox) : nullptr;
  // Without a controller or its lootbox popup the press ends here with an error in the log.
  if (!popup) return Log::Error("[LootboxShowcase] No lootbox popup.");
  popup->Show(reward, std::nullopt, rarity, "test_lootbox", nullptr, nullptr, nullptr, std::move(title));
}

// WeaponReward is given its weapon as a plain number, so the enum is cast here.
int Kind(WeaponType type) { return static_cast<int>(type); }

}  // namespace

SV_COMPONENT(LootboxShowcase);

void LootboxShowcase::Describe(Fields& fields) {
  fields.Action("Basic", [] { Show({.coinReward = 1500, .energyReward = -10, .gemReward = 25}, Rarity::Basic); });
  fields.Action("Rare", [] {
    Show({.weapons = {WeaponReward(Kind(WeaponType::FlameThrower), 11)},
          .cosmetics = {CosmeticReward(CosmeticType::Pilot, "viking")},
          .machines = {MachineReward("Machine-5slot-Standard", 1)},
          .boosters = {BoosterType::DamageDoubler, BoosterType::CoinDoublerUpgrade}},
         Rarity::Rare);
  });
  fields.Action("Epic", [] {
    LootboxReward::Shards shards;
    // Seven kinds give seven entries. The rocket gets 1000 shards and the others 40 each, so one
    // entry is far ahead of the rest.
    for (const WeaponType type : {WeaponType::Rocket, WeaponType::Laser, WeaponType::StunGun, WeaponType::C4Drone,
                                  WeaponType::RollerMines, WeaponType::PhaseSabers, WeaponType::PhaseEngine}) {
      shards.push_back(std::make_shared<WeaponShard>(type, type == WeaponType::Rocket ? 1000 : 40));
    }
    Show({.unlockRewards = {"NEW LEVELS UNLOCKED"},
          .shards = std::move(shards),
          .coinReward = 500,
          .coinAdBonusTitle = std::string(LootboxReward::DEFAULT_COIN_AD_BONUS_TITLE),
          .coinAdBonus = 250},
         Rarity::Epic);
  });
  fields.Action("Titled", [] { Show({}, Rarity::Epic, "Shard Bag"); });
}

}  // namespace sv
