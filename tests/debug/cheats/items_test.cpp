/*
 * Checks the debug menu's item buttons against the real inventory, currencies, cosmetics and
 * energy pools. SpawnControl builds a button beside a text field, Type fills that field, and Tap
 * clicks through the Button component as a player would. The tests then compare the stored values,
 * the inventory or the log with the state before the tap. Much of the checking is about repeated
 * taps and refused input, which must leave things as they were.
 */
#include <algorithm>

#include "core/controllers/state_controller.h"
#include "debug/cheats/items_give_all_buttons.h"
#include "debug/cheats/items_give_coins_button.h"
#include "debug/cheats/items_give_shards_button.h"
#include "debug/cheats/items_set_energy_button.h"
#include "debug/cheats/items_weapon_buttons.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_list.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/energy/energy_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "garage/model/inventory_test.h"

namespace sv {
namespace {

class ItemsCheatsTest : public InventoryTest {
 protected:
  ItemsCheatsTest() { isOnline = false; }

  /// A control as the menu's Items page authors it, with a field of its own when it reads one.
  template <class Control>
  Control& SpawnControl(std::string_view component, std::string_view fields = "{}") {
    // Field and Control are siblings under one parent. This is why a button can name its field as
    // "../Field", and why Type looks it up through the parent.
    const std::string yaml =
        fmt::format("children:\n  Field: {{from: UI/Debug/Field}}\n  Control: {{from: UI/Debug/Button, {}: {}}}",
                    component, fields);
    return Spawn(yaml).Find("Control")->RequireComponent<Control>();
  }
  static void Tap(Component& control) { control.node().RequireComponent<Button>().Click(); }
  static void Type(Component& control, std::string_view text) {
    control.node().parent()->Find("Field")->RequireComponent<TextField>().SetText(text);
  }

  // Counts by type across all owned weapons, so a duplicate shows up as 2.
  static int Count(WeaponType type) {
    return static_cast<int>(
        std::ranges::count_if(inventory().weapons(), [&](const auto& w) { return w->type() == type; }));
  }
};

TEST_F(ItemsCheatsTest, GiveCoinsAddsToItsOwnCurrencyInEitherMode) {
  struct Case {
    CurrencyType type;
    std::string_view key;
    bool isEventMode;
  };
  // Event coins are tried in both modes and gems with the event mode on, to show that the button's
  // own type picks the currency, not the mode.
  const Case cases[] = {{CurrencyType::Coin, "PLAYER_COINS", false},
                        {CurrencyType::Gem, "PLAYER_GEMS", true},
                        {CurrencyType::EventCoins, "PLAYER_EVENT_COINS", false},
                        {CurrencyType::EventCoins, "PLAYER_EVENT_COINS", true}};
  LaunchGame();
  for (const auto& [type, key, isEventMode] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(type), isEventMode));
    StateController::SetEventMode(isEventMode);
    // Kept apart from the amount before, so that a gift of another currency that lands in the
    // plain coins is noticed.
    const int coins = Prefs::GetInt("PLAYER_COINS");
    const int before = Prefs::GetInt(key);
    Tap(SpawnControl<GiveCoinsButton>("GiveCoinsButton", fmt::format("{{type: {}, amount: 300}}", EnumName(type))));
    EXPECT_EQ(Prefs::GetInt(key), before + 300);
    if (key != "PLAYER_COINS") EXPECT_EQ(Prefs::GetInt("PLAYER_COINS"), coins);
  }
  // The mode is put back before the last check, which spawns a button without fields and reads its
  // default amount.
  StateController::SetEventMode(false);
  EXPECT_EQ(SpawnControl<GiveCoinsButton>("GiveCoinsButton").amount, 20000);
}

TEST_F(ItemsCheatsTest, GivingAllTwiceOwnsEachUsableKindAndMachineOnce) {
  LaunchGame();
  // A Lance of level 3 is owned beforehand, to see what a gift does to a weapon that is already
  // there.
  Give(Lance, 3);
  // The launch may bring Cargo of its own, so it is compared with this count rather than with 1.
  const int cargo = Count(Cargo);
  GiveAllWeaponsButton& button = SpawnControl<GiveAllWeaponsButton>("GiveAllWeaponsButton");
  Tap(button);
  Tap(button);
  for (const auto& variable : WeaponController::weapons()) {
    const WeaponType type = variable->weaponType;
    SCOPED_TRACE(WeaponTypeName(type));
    if (type == Cargo) continue;
    // CarpetBomb is the one kind that is not given out; the others must stay at one copy after two
    // taps.
    EXPECT_EQ(Count(type), type == CarpetBomb ? 0 : 1);
  }
  EXPECT_EQ(Count(Cargo), cargo);
  EXPECT_EQ(inventory().GetAnyWeaponOfType(Lance)->level(), 3) << "a level-1 copy merges into the owned one";
  EXPECT_TRUE(inventory().GetAnyWeaponOfType(Spikes)->isNew);
  const auto templates = WeaponController::LoadAllMachineVariableTemplates();
  // The size together with one match for each template rules out both duplicates and machines
  // without a template.
  EXPECT_EQ(inventory().machines().size(), templates.size());
  for (const auto& variable : templates) {
    EXPECT_EQ(std::ranges::count_if(inventory().machines(), [&](const auto& m) { return m->id() == variable->id(); }),
              1)
        << variable->id();
  }
}

TEST_F(ItemsCheatsTest, GiveAllCosmeticsOwnsBothListsWhole) {
  LaunchGame();
  Tap(SpawnControl<GiveAllCosmeticsButton>("GiveAllCosmeticsButton"));
  const Ref<CosmeticLoader> loader = CosmeticLoader::instance();
  // Each list is asked with its own type, as ownership is looked up by type and id together.
  for (CosmeticList* list : loader->lists()) {
    for (CosmeticItem* item : list->GetItems()) EXPECT_TRUE(loader->IsOwned(list->type(), item->id)) << item->id;
  }
  EXPECT_TRUE(loader->HasNewCosmetics());
}

TEST_F(ItemsCheatsTest, WeaponUndosTakeOneThingATapAndStopWhenNothingIsLeft) {
  LaunchGame();
  Give(Lance, 4, 2);
  Give(Spikes, 6, 3);
  // The rest of the test builds on this layout, so it stops here if the two weapons did not land
  // in the last two slots.
  ASSERT_EQ(Layout(), "Cargo Cargo Lance Spikes");

  UnequipWeaponButton& unequip = SpawnControl<UnequipWeaponButton>("UnequipWeaponButton");
  Tap(unequip);
  // The first tap takes the Lance, passing over the Cargo in front of it.
  EXPECT_EQ(Layout(), "Cargo Cargo - Spikes");
  Tap(unequip);
  // Nothing but Cargo is left for this third tap, and it must change nothing.
  Tap(unequip);
  EXPECT_EQ(Layout(), "Cargo Cargo - -") << "the Cargo placeholders stay";

  Tap(SpawnControl<ResetWeaponLevel>("ResetWeaponLevel"));
  // Spikes stood at level 6 and the Lance at 4; the tap picks Spikes, although neither is equipped
  // any more.
  EXPECT_EQ(inventory().GetAnyWeaponOfType(Spikes)->level(), 1);
  EXPECT_TRUE(Logged("Setting Spikes level to 1. This is a cheat"));

  RemoveCargoSlotButton& remove = SpawnControl<RemoveCargoSlotButton>("RemoveCargoSlotButton");
  // Starts from the number owned, so the loop ends with no Cargo left, whatever the launch
  // provided.
  for (int cargo = Count(Cargo); cargo > 0; --cargo) {
    Tap(remove);
    EXPECT_EQ(Count(Cargo), cargo - 1);
  }
  const size_t owned = inventory().weapons().size();
  // One tap more than there is Cargo: it is logged, and the other weapons stay.
  Tap(remove);
  EXPECT_TRUE(Logged("[Inventory] Trying to remove a null weapon that doesn't exist."));
  EXPECT_EQ(inventory().weapons().size(), owned);
}

TEST_F(ItemsCheatsTest, TheShardDrawOnlyLogsAndRefusesWhatIsNoCount) {
  LaunchGame();
  GiveShardsButton& button = SpawnControl<GiveShardsButton>("GiveShardsButton", "{inputField: ../Field}");
  // The saved inventory text is compared as a whole, so any change the draw made to it would show.
  const std::string saved = Prefs::GetString("INVENTORY");
  // "12a" has to be refused outright, not read as 12 up to the letter.
  for (const std::string_view refused : {"0", "-3", "12a", ""}) {
    Type(button, refused);
    Tap(button);
  }
  EXPECT_TRUE(Logged("[GiveShardsButton] 0 shards: give at least one"));
  EXPECT_TRUE(Logged("[GiveShardsButton] \"12a\" is not a whole number"));
  // The draw logs this line, so its absence shows that no refused input got as far as a draw.
  EXPECT_FALSE(Logged("Shards Before:"));

  Type(button, "40");
  Tap(button);
  EXPECT_TRUE(Logged("Shards Before: \n"));
  EXPECT_EQ(Prefs::GetString("INVENTORY"), saved);
}

TEST_F(ItemsCheatsTest, SetEnergyReachesItsTargetFromEitherSideAndRefusesTheRest) {
  LaunchGame();
  EnergyTracker& pool = *EnergyController::instance()->mainEnergyTracker();
  SetEnergyButton& main = SpawnControl<SetEnergyButton>("SetEnergyButton", "{inputField: ../Field}");
  // The steps go up to 25, down to 3, to 3 again and to 0. The refused inputs after that leave the
  // last accepted value, 0, and 99999999999 is among them because it does not fit an int.
  for (const auto& [typed, energy] : std::vector<std::pair<std::string_view, int>>{
           {"25", 25}, {"3", 3}, {"3", 3}, {"0", 0}, {"-1", 0}, {"ten", 0}, {"99999999999", 0}, {"", 0}}) {
    SCOPED_TRACE(typed);
    Type(main, typed);
    Tap(main);
    EXPECT_EQ(pool.energy(), energy);
  }
  EXPECT_TRUE(Logged("[SetEnergyButton] Energy cannot be -1"));

  SetEnergyButton& event =
      SpawnControl<SetEnergyButton>("SetEnergyButton", "{inputField: ../Field, isMainEnergy: false}");
  Type(event, "4");
  Tap(event);
  // There is no event pool at this point, so the tap must neither write an energy key for one nor
  // fall back to the main pool.
  EXPECT_TRUE(Logged("[SetEnergyButton] No event energy pool to set."));
  EXPECT_FALSE(Prefs::HasKey("EVENT_ENERGY"));
  EXPECT_EQ(pool.energy(), 0);
}

}  // namespace
}  // namespace sv
