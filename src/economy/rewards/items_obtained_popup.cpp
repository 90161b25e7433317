/*
 * Fills one card for each kind of thing obtained, switches off the cards with nothing to show, and
 * widens the panel to suit. Show runs the steps in a fixed order: the cards are switched first,
 * because FitPanel counts the active ones, and the popup opens last, at its final width.
 */
#include "economy/rewards/items_obtained_popup.h"

#include "economy/cosmetics/cosmetic_item.h"
#include "economy/currency_type.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "garage/screen/item_widgets.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(ItemsObtainedPopup);

namespace {

/// A given weapon's power is shown against the whole upgrade table.
constexpr int OBTAINED_WEAPON_MAX_LEVEL = 100;

}  // namespace

// All six blocks need a container and a label, which are used without a test. The weapon and
// cosmetic cards also need an icon, and the weapon's a background; only power may be left unset.
void ItemsObtainedPopup::Block::Describe(Fields& fields) {
  fields("container", container);
  fields("label", label);
  fields("icon", icon);
  fields("background", background);
  fields("power", power);
}

void ItemsObtainedPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("maxNumberObjects", _maxNumberObjects);
  fields("minWidth", _minWidth);
  fields("widthPerObject", _widthPerObject);
  fields("weapon", _weapon);
  fields("cosmetic", _cosmetic);
  fields("coins", _coins);
  fields("gems", _gems);
  fields("energy", _energy);
  fields("maxEnergy", _maxEnergy);
}

void ItemsObtainedPopup::Show(const ObtainedList& obtained, std::function<void()> onClose) {
  _onClose = std::move(onClose);
  ShowWeapon(obtained.weapon.get(), obtained.weaponLevel);
  ShowCosmetic(obtained.cosmetic);
  ShowAmount(_coins, obtained.coins, "", CurrencyTypeExtensions::GetSpriteString(CurrencyType::Coin));
  ShowAmount(_gems, obtained.gems, "", CurrencyTypeExtensions::GetSpriteString(CurrencyType::Gem));
  ShowAmount(_energy, obtained.energy, "", "");
  ShowAmount(_maxEnergy, obtained.maxEnergy, "+", "");
  FitPanel();
  OpenPopup("items_obtained");
}

// A null weapon just hides the card; its old texts and pictures stay until the next weapon
// replaces them.
void ItemsObtainedPopup::ShowWeapon(const WeaponVariable* weapon, int level) {
  _weapon.container->SetActive(weapon != nullptr);
  if (!weapon) return;
  _weapon.label->SetText(weapon->itemName());
  _weapon.icon->SetSprite(weapon->GetInventoryIcon(1));
  _weapon.background->SetSprite(weapon->GetInventoryContainer(1));
  if (PowerDisplay* power = _weapon.power.get()) power->SetLevel(level, OBTAINED_WEAPON_MAX_LEVEL, 1);
}

void ItemsObtainedPopup::ShowCosmetic(const CosmeticItem* cosmetic) {
  _cosmetic.container->SetActive(cosmetic != nullptr);
  if (!cosmetic) return;
  _cosmetic.label->SetText(cosmetic->name());
  _cosmetic.icon->SetSprite(cosmetic->icon());
}

// The text is written even when the card is hidden. A maximum energy of 2 with the prefix reads
// "+2"; for coins and gems the suffix is the currency's sprite string.
void ItemsObtainedPopup::ShowAmount(const Block& block, int amount, std::string_view prefix, std::string_view suffix) {
  block.container->SetActive(amount > 0);
  block.label->SetText(fmt::format("{}{}{}", prefix, amount, suffix));
}

void ItemsObtainedPopup::FitPanel() {
  int shown = 0;
  for (const Block* block : {&_weapon, &_cosmetic, &_coins, &_gems, &_energy, &_maxEnergy}) {
    shown += block->container->activeSelf();
  }
  // Clamped so that few cards never shrink the panel below its minimum. With room for 3, a minimum
  // of 600 and 150 per card, 5 cards give 900 and 2 cards give 600.
  const int extra = std::max(shown - _maxNumberObjects, 0);
  _popup->RequireComponent<RectTransform>().SetWidth(_minWidth + _widthPerObject * extra);
}

}  // namespace sv
