/*
 * Opens the items-obtained popup with fixed samples and steps through the cosmetics by a counter
 * that lasts as long as this component.
 */
#include "debug/rewards_showcase.h"

#include "economy/cosmetics/cosmetic_list.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/rewards/items_obtained_popup.h"
#include "engine/prelude.h"
#include "ui/popups/popup_controller.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

void Show(const ItemsObtainedPopup::ObtainedList& obtained) {
  PopupController::instance()->itemsObtainedPopup()->Show(obtained);
}

}  // namespace

SV_COMPONENT(RewardsShowcase);

void RewardsShowcase::Describe(Fields& fields) {
  fields.Action("NextOutfit", [this] { NextOutfit(); });
  fields.Action("ShowOne", [] { Show({.coins = 250}); });
  // The cosmetic is a pointer to the loader's own pilot skin, not a copy.
  fields.Action("ShowAll", [] {
    Show({.weapon = WeaponController::GetWeapon(WeaponType::FlameThrower),
          .weaponLevel = 11,
          .coins = 12500,
          .gems = 20,
          .energy = 5,
          .cosmetic = &CosmeticLoader::instance()->pilotSkin(),
          .maxEnergy = 1});
  });
}

void RewardsShowcase::NextOutfit() {
  ++outfit;
  for (CosmeticList* list : CosmeticLoader::instance()->lists()) {
    const std::vector<CosmeticItem*> items = list->GetItems();
    // One counter serves lists of different lengths by wrapping in each: at 4, a list of 3 equips
    // index 1 and a list of 5 index 4. A list needs at least one item, as its size is the divisor.
    // The first press equips index 1, since the counter goes up beforehand.
    CosmeticLoader::instance()->Equip(*items[outfit % items.size()]);
  }
}

}  // namespace sv
