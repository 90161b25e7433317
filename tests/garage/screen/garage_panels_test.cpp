#include <cmath>

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "engine/physics/body.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/image_material.h"
#include "garage/model/inventory_item.h"
#include "garage/model/inventory_slot.h"
#include "garage/model/inventory_test.h"
#include "garage/model/machine.h"
#include "garage/model/machine_stat_variable.h"
#include "garage/model/machine_variable.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/item_slot.h"
#include "garage/screen/item_widgets.h"
#include "garage/screen/machine_list.h"
#include "garage/screen/machine_stat_list.h"
#include "garage/screen/weapon_info_popup.h"
#include "garage/screen/weapon_slot_ui.h"
#include "run/level_controller.h"
#include "run/progress/weapon_slot_unlocks.h"
#include "services/ads/ad_bonus_popup.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/launch_type_extensions.h"
#include "weapons/model/weapon_tier_info.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

class GaragePanelsTest : public InventoryTest {};

// A change that the format cannot print shows no arrow, though the bar still moves.
TEST(GaragePanelsBarsTest, AnUnprintableChangeShowsNoArrow) {
  const UpgradeStat bar = *InventoryItem::GetStat(true, 4.2f, 4.4f, 10.f, "ATTRIBUTE_FUEL", NumberFormat::Int);
  EXPECT_EQ(bar.currentValue, "4");
  EXPECT_FALSE(bar.upgradeValue);
  EXPECT_LT(bar.currentFill, bar.upgradeFill);
  EXPECT_FALSE(InventoryItem::GetStat(false, 1, 2, 3, "ATTRIBUTE_FUEL", NumberFormat::Int));
  const UpgradeStat nan = *InventoryItem::GetStat(true, NAN, 1.f, 2.f, "ATTRIBUTE_FUEL", NumberFormat::Int);
  EXPECT_EQ(nan.currentFill, 0);
}

TEST(GaragePanelsWidgetsTest, LevelLinesWriteTheirText) {
  PowerDisplay power;
  EXPECT_EQ(power.Text(3, 10, "<size=65%> / "),
            "<size=65%>" + SVLocalization::GetTranslation("POWER_LABEL") + "</size>27<size=65%> / 90</size>");
  power.showPowerAsPrefix = false;
  power.showMax = false;
  EXPECT_EQ(power.Text(3, 10, "<size=65%>/"),
            "27<size=65%>" + SVLocalization::GetTranslation("POWER_LABEL") + "</size>");
  EXPECT_EQ(PowerDisplay::LevelToPower(100), 900);
  StarDisplay stars;
  EXPECT_EQ(stars.Text(3, 10, 2, false),
            "<size=75%>Mk.</size>II<size=75%> - </size><size=75%>Lv.</size>3<size=75%> / 10</size>");
  EXPECT_EQ(stars.Text(10, 10, 1, true), "<size=75%>Lv.</size>MAX");
  EXPECT_EQ(stars.Text(4, 10, 1, true), "<size=75%>Lv.</size>4<size=75%>/10</size>");
  EXPECT_EQ(StarDisplay::ToRoman(4000), "");
  EXPECT_EQ(InventoryList::SeparatorText(3),
            "<size=75%>" + SVLocalization::GetTranslation("POWER_LABEL") + "</size>\n180");
  EXPECT_EQ(MachineDisplay::UnlockText(-1), "Unlocks on\nlevel -1");
}

// A slot or checkpoint past either end of its table reads the nearest entry, as a machine may hold more Cargo.
TEST(GaragePanelsBarsTest, ASlotPastTheTableReadsItsNearestEntry) {
  using namespace WeaponSlotUnlocks;
  EXPECT_EQ(GetUnlockSlotLevel(-1), UNLOCK_SLOT_LEVELS.front());
  EXPECT_EQ(GetUnlockSlotLevel(99), UNLOCK_SLOT_LEVELS.back());
  EXPECT_EQ(GetUnlockSlotCheckpoint(99), UNLOCK_SLOT_CHECKPOINTS.back());
}

// Every upgrade of every weapon changes a bar that the panel shows, and no bar runs past its end.
TEST_F(GaragePanelsTest, EveryWeaponUpgradeMovesAShownBar) {
  LaunchGame();
  for (const std::shared_ptr<WeaponVariable>& variable : WeaponController::weapons()) {
    if (!variable || variable->weaponType == Cargo || variable->weaponType == CarpetBomb) continue;
    for (int level = 1; level < variable->maxLevel(); ++level) {
      const Weapon weapon(*variable, level, Weapon::GALAXY_WEAPON_TIER_NUMBER, false);
      const std::vector<UpgradeStat> bars = weapon.GetStats();
      ASSERT_FALSE(bars.empty()) << variable->unlocalizedItemName;
      bool moves = false;
      for (const UpgradeStat& bar : bars) {
        moves |= bar.upgradeValue.has_value();
        EXPECT_GT(bar.currentFill, 0) << variable->unlocalizedItemName << " " << bar.name << " at " << level;
        EXPECT_LE(bar.upgradeFill, 1.0001f) << variable->unlocalizedItemName << " " << bar.name << " at " << level;
      }
      EXPECT_TRUE(moves) << variable->unlocalizedItemName << " from level " << level;
    }
  }
}

// Every step of a stat or a machine moves each of its bars that changes far enough to be seen, and no bar runs past its
// end. A machine's bars, which change nothing in a run, also start well clear of empty.
TEST_F(GaragePanelsTest, EveryStatAndMachineUpgradeMovesItsBarsVisibly) {
  LaunchGame();
  constexpr float SEEN = 0.007f;
  // The fuel's drones come one every ten steps.
  const std::string drones = SVLocalization::GetTranslation("ATTRIBUTE_DRONES");
  const auto check = [&](const std::string& what, int level, const std::vector<UpgradeStat>& bars, float start) {
    for (const UpgradeStat& bar : bars) {
      if (bar.name == drones) continue;
      EXPECT_GE(std::abs(bar.upgradeFill - bar.currentFill), SEEN) << what << " " << bar.name << " at " << level;
      EXPECT_LE(bar.upgradeFill, 1.0001f) << what << " " << bar.name << " at " << level;
      if (level == 1) EXPECT_GE(bar.currentFill, start) << what << " " << bar.name;
    }
  };
  for (const std::shared_ptr<MachineStatVariable>& stat : WeaponController::machineStats()) {
    for (int level = 1; level < stat->maxLevel(); ++level) {
      stat->SetCurrentLevel(level);
      check(stat->statName(), level, stat->GetUpgradeStat(), 0);
    }
  }
  for (const std::shared_ptr<MachineVariable>& variable : WeaponController::LoadAllMachineVariableTemplates()) {
    Machine machine(variable, false);
    for (int level = 1; level < machine.maxLevel(); ++level, machine.Upgrade()) {
      check(variable->id(), level, machine.GetStats(), 0.25f);
    }
  }
}

// The mass bar's base is the body's mass before the stat, which the bar then shows; it does not count twice.
TEST_F(GaragePanelsTest, TheMassBarCountsTheStatOnce) {
  LaunchGame();
  WeaponController::GetMachineStat(MachineStatType::MassMultiplier)->SetCurrentLevel(20);
  RelaunchGame();
  Boulder* boulder = Boulder::Instance();
  ASSERT_TRUE(boulder);
  const BoulderMotor& motor = boulder->motor();
  ASSERT_GT(motor.massMultiplier, 1);
  EXPECT_FLOAT_EQ(InventoryItem::BaseMass() * 100, boulder->rigid2d().mass() / motor.massMultiplier);
  WeaponController::GetMachineStat(MachineStatType::MassMultiplier)->SetCurrentLevel(30);
  EXPECT_FLOAT_EQ(InventoryItem::BaseMass() * 100, motor.defaultMass());
  EXPECT_GE(InventoryItem::BaseThrottle(), 1);
  EXPECT_GE(InventoryItem::BaseJump(), 1);
}

// The galaxy upgrade belongs to the main profile: it is offered only while that profile owns the kind below it.
TEST_F(GaragePanelsTest, TheGalaxyUpgradeIsOfferedOnlyForAMainWeaponBelowIt) {
  LaunchGame();
  Give(Rocket, 3);
  const auto rockets = inventory().GetInventorySlot(Rocket);
  ASSERT_TRUE(rockets);
  EXPECT_TRUE(UpgradeToGalaxyButton::IsOffered(*rockets));
  inventory().AddToInventory(Make(Rocket, 3, Weapon::GALAXY_WEAPON_TIER_NUMBER));
  EXPECT_FALSE(UpgradeToGalaxyButton::IsOffered(*inventory().GetInventorySlot(Rocket)));
  // In event mode, a kind that only the event profile owns would take the gems for nothing.
  Inventory::InitializeEventInventory("", {});
  StateController::SetEventMode(true);
  Give(Lance, 2);
  EXPECT_FALSE(UpgradeToGalaxyButton::IsOffered(*inventory().GetInventorySlot(Lance)));
  Inventory::mainInventory().AddToInventory(Make(Lance, 5));
  EXPECT_TRUE(UpgradeToGalaxyButton::IsOffered(*inventory().GetInventorySlot(Lance)));
  StateController::SetEventMode(false);
}

// A new save is offered the checkpoint weapons ahead, for gems, and the levels for sale up to the next tier.
TEST_F(GaragePanelsTest, ANewSaveSeesCheckpointAndPricedOffers) {
  LaunchGame();
  const auto upcoming = InventoryList::UpcomingWeapons();
  ASSERT_FALSE(upcoming.empty());
  EXPECT_TRUE(std::ranges::any_of(upcoming, [](const auto& offer) {
    return offer->weaponVariable->weaponType == Spikes && offer->checkpointPosition > 0 && offer->gemUnlockCost > 0;
  }));
  const auto sold = InventoryList::PurchasableWeapons();
  ASSERT_FALSE(sold.empty());
  EXPECT_TRUE(std::ranges::any_of(sold, [](const auto& offer) { return offer->coinUnlockCost > 0; }));
  // Owned at that level, an offer is gone.
  const auto first = upcoming.front();
  Give(first->weaponVariable->weaponType, first->unlockLevel);
  EXPECT_TRUE(
      std::ranges::none_of(InventoryList::UpcomingWeapons(), [&](const auto& offer) { return offer->Equals(*first); }));
}

TEST(GaragePanelsBarsTest, TheListScrollsACardIntoTheMiddle) {
  EXPECT_FLOAT_EQ(InventoryList::ScrollPositionToShow(50, 400, 300), 0);
  EXPECT_FLOAT_EQ(InventoryList::ScrollPositionToShow(700, 400, 1400), 0.5f);
  EXPECT_FLOAT_EQ(InventoryList::ScrollPositionToShow(1390, 400, 1400), 1);
  EXPECT_FLOAT_EQ(InventoryList::ScrollPositionToShow(10, 400, 1400), 0);
}

// Unlockable machines that no owned one is made from are listed as locked, soonest first.
TEST_F(GaragePanelsTest, LockedMachinesFollowTheOwnedOnes) {
  LaunchGame();
  EXPECT_TRUE(MachineList::LockedTemplates().empty());
  const auto event = WeaponController::LoadMachineVariableTemplate("Machine-4slot-Event");
  ASSERT_TRUE(event);
  event->isUnlockable = true;
  const auto locked = MachineList::LockedTemplates();
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked.front()->id(), "Machine-4slot-Event");
  EXPECT_EQ(locked.front()->unlockLevel, -1);
  event->isUnlockable = false;
}

// On the Weapons page: a trial weapon's card says how many runs are left; a card reused for an offer drops the tip
// of the free upgrade that it showed.
TEST_F(GaragePanelsTest, TheListShowsTrialsAndForgetsAReusedCardsTip) {
  LaunchGame({{"TUTORIAL_STATE", 0}, {"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}});
  RunSeconds(1);
  const std::shared_ptr<Weapon> lance = Give(Lance, 3);
  lance->trialGamesLeft = 2;
  SaveController::SetInt(GarageScreen::FREE_WEAPON_UPGRADE_WEAPON_KEY, static_cast<int>(Lance),
                         SaveLocation::LocalOnly);
  GarageScreen* garage = GarageScreen::Current();
  ASSERT_TRUE(garage);
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  garage->tabController()->SetScreenImmediate(GarageTabScreen::Weapons);
  RunFrames(5);
  InventoryList& list = *garage->inventoryList();
  InventorySlotDisplay* card = list.GetSlot(*lance);
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->hasFreeUpgrade());
  EXPECT_TRUE(card->node().Find("Free")->activeSelf());
  ASSERT_TRUE(card->node().Find("Trial")->activeSelf());
  EXPECT_EQ(card->node().Find("Trial/Label")->GetComponent<Label>()->text(), "TRIAL\n(2 left)");
  // A change of count swells the count box alone; a card of one weapon, which shows none, keeps its size.
  card->PlayCountChangedAnimation();
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(card->node().transform().localScale().x, 1);
  EXPECT_GT(card->node().Find("Count")->transform().localScale().x, 1.5f);
  RunSeconds(0.5);
  // Gone from the profile, the card is handed to an offer.
  inventory().RemoveFromInventory(lance, true);
  RunFrames(2);
  for (InventorySlotDisplay* shown : list.GetActiveSlots()) {
    EXPECT_FALSE(shown->node().Find("Free")->activeSelf());
    EXPECT_FALSE(shown->node().Find("Trial")->activeSelf());
  }
}

// The Weapons page lays the cards out in sections of ten levels, each after the separator that names its power, and
// offers weapons only up to the tier after the last level reached; a far tier's owned card shows with no separator.
// Of two weapons of equal power, a new one comes last. Above the tier reached, coin prices turn into gems.
TEST_F(GaragePanelsTest, TheListLaysOutSectionsByPowerUpToTheNextTier) {
  LaunchGame({{"TUTORIAL_STATE", 0}, {"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}});
  RunSeconds(1);
  const std::shared_ptr<Weapon> rocket = Give(Rocket, 5);
  const std::shared_ptr<Weapon> lance = Give(Lance, 5);
  lance->SetAsNotNew();
  const std::shared_ptr<Weapon> far = Give(Mortar, 35);
  inventory().UpdateWeapons();
  const int last = LevelController::instance()->lastUnlockedLevelNumber();
  ASSERT_LT(last + 1, 4);
  GarageScreen* garage = GarageScreen::Current();
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  garage->tabController()->SetScreenImmediate(GarageTabScreen::Weapons);
  RunFrames(3);
  const auto sectionOf = [](const InventorySlotDisplay& card) {
    return card.slot() ? (card.slot()->anyWeapon()->level() + 9) / 10 : card.weaponTier()->tier();
  };
  int section = 0, offers = 0;
  std::vector<std::shared_ptr<Weapon>> owned;
  for (const Node* child : garage->inventoryList()->node().Find("Viewport/Content")->children()) {
    if (!child->activeSelf()) continue;
    if (child->name() == "Separator") {
      const std::string text = child->GetComponentInChildren<Label>()->text();
      // A tier with no card has no separator on show.
      do ++section;
      while (section <= last + 1 && text != InventoryList::SeparatorText(section));
      ASSERT_LE(section, last + 1) << text;
      continue;
    }
    const InventorySlotDisplay* card = child->GetComponent<InventorySlotDisplay>();
    if (!card) continue;
    if (card->slot()) owned.push_back(card->slot()->anyWeapon());
    if (sectionOf(*card) > last + 1) {
      EXPECT_TRUE(card->slot()) << "an offer of a far tier";
      continue;
    }
    EXPECT_EQ(sectionOf(*card), section);
    if (const WeaponTierInfo* offer = card->weaponTier().get()) {
      ++offers;
      if (offer->tier() > last && offer->checkpointPosition <= 0) EXPECT_EQ(offer->coinUnlockCost, 0);
    }
  }
  EXPECT_GT(offers, 0);
  const auto at = [&](const std::shared_ptr<Weapon>& weapon) {
    return std::ranges::find(owned, weapon) - owned.begin();
  };
  EXPECT_LT(at(lance), at(rocket));
  EXPECT_LT(at(far), static_cast<long>(owned.size()));
}

// A tap on a weapon on the boulder from another page opens the Weapons page on its panel, and the list's highlight
// frames that weapon's card, though the page's cards were only just laid out.
TEST_F(GaragePanelsTest, AWeaponTappedOnTheBoulderFromAnotherPageIsFramedInTheList) {
  LaunchGame({{"TUTORIAL_STATE", 0}, {"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}});
  RunSeconds(1);
  const std::shared_ptr<Weapon> rocket = Give(Rocket, 1, inventory().GetPreferredFreeWeaponSlot());
  Give(Mortar, 15, inventory().GetPreferredFreeWeaponSlot());
  GarageScreen* garage = GarageScreen::Current();
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  ASSERT_NE(garage->tabController()->activeScreen(), GarageTabScreen::Weapons);
  BoulderUI::Instance()->GetWeaponSlotByIndex(rocket->equipSlot())->itemSlot()->Tap();
  RunSeconds(1);
  ASSERT_EQ(garage->tabController()->activeScreen(), GarageTabScreen::Weapons);
  ASSERT_TRUE(garage->weaponInfoPopup()->isShown());
  InventorySlotDisplay* card = garage->inventoryList()->GetSlot(*rocket);
  ASSERT_TRUE(card);
  const Node& highlighter = *garage->inventoryList()->node().Find("Viewport/Content/Highlighter");
  EXPECT_TRUE(highlighter.activeSelf());
  const Vec2 offset = highlighter.transform().position() - card->node().transform().position();
  EXPECT_LT(std::abs(offset.x) + std::abs(offset.y), 0.01f) << offset.x << ", " << offset.y;
}

// At the top, whatever the balances, every upgrade button of the weapon, stat and machine panels says "MAXED" alone,
// with no arrow or price beside it, and cannot be pressed; the stat panel shows no bars.
TEST_F(GaragePanelsTest, AtTheTopEveryUpgradeButtonSaysMaxedAloneAndCannotBePressed) {
  LaunchGame({{"TUTORIAL_STATE", 0}, {"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}});
  RunSeconds(1);
  CoinsController::instance()->coins().Add(10'000'000);
  CoinsController::instance()->gems().Add(100'000);
  const std::shared_ptr<Weapon> rocket = Give(Rocket, 9);
  ASSERT_EQ(rocket->level(), rocket->maxLevel);
  const auto fuel = WeaponController::GetMachineStat(MachineStatType::Fuel);
  fuel->SetCurrentLevel(fuel->maxLevel());
  const std::shared_ptr<Machine> machine = inventory().equippedMachine();
  while (!machine->isMaxLevel()) machine->Upgrade();
  GarageScreen* garage = GarageScreen::Current();
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  const std::string maxed = SVLocalization::GetTranslation("MAXED_UPGRADE");
  const auto expectMaxed = [&](Node& button) {
    SCOPED_TRACE(button.path());
    EXPECT_FALSE(button.GetComponent<Button>()->interactable());
    const Node& maxedText = *button.Find("Face/Maxed");
    EXPECT_TRUE(maxedText.activeSelf());
    EXPECT_EQ(maxedText.GetComponent<Label>()->text(), maxed);
    for (const Node* part : button.Find("Face")->children()) {
      if (part != &maxedText) EXPECT_FALSE(part->activeSelf()) << part->name();
    }
  };
  garage->weaponInfoPopup()->SetInfo(inventory().GetInventorySlot(rocket.get()));
  RunSeconds(0.5);
  for (const char* button : {"Panel/Buttons/Coins", "Panel/Buttons/Gems"}) {
    expectMaxed(*garage->weaponInfoPopup()->node().Find(button));
  }
  garage->weaponInfoPopup()->HidePopup();
  garage->tabController()->SetScreenImmediate(GarageTabScreen::Stats);
  RunFrames(3);
  MachineStatInfoPopup& stats = *garage->machineStatInfoPopup();
  stats.SetInfo(fuel);
  RunSeconds(0.5);
  EXPECT_FALSE(stats.node().Find("Panel/Content/Bars")->activeSelf());
  for (const char* button : {"Panel/Buttons/Coins", "Panel/Buttons/Gems"}) expectMaxed(*stats.node().Find(button));
  MachineInfoPopup::instance()->SetInfo(machine);
  RunFrames(3);
  expectMaxed(*MachineInfoPopup::instance()->node().Find("Panel/Buttons/Upgrade"));
  MachineDisplay* card = garage->node().GetComponentInChildren<MachineList>()->GetDisplay(machine.get());
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->node().Find("Upgrade")->activeSelf());
}

// The shard bag, which nothing offers: after its ad, or without it, the panel shows the offer again.
TEST_F(GaragePanelsTest, TheShardBagReturnsToTheOffer) {
  LaunchGame({{"TUTORIAL_STATE", 0}, {"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}});
  RunSeconds(1);
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  WeaponInfoPopup& panel = *GarageScreen::Current()->weaponInfoPopup();
  const auto offer = InventoryList::PurchasableWeapons().front();
  panel.SetInfo(offer);
  RunSeconds(0.5);
  panel.GiveShards();
  RunSeconds(0.5);
  const Ref<AdBonusPopup> bag = PopupController::instance()->adShardPopup();
  ASSERT_TRUE(bag && bag->isOpen());
  bag->OnAdComplete(true);
  RunSeconds(2);
  EXPECT_FALSE(bag->isOpen());
  EXPECT_TRUE(panel.isOpenOrOpening());
  EXPECT_EQ(panel.activeUnownedWeapon(), offer);
}

// The ad upgrade, which no view offers, keeps its free look each time it is shown, and either view leaves it hidden.
TEST_F(GaragePanelsTest, TheAdUpgradeShowsFreeAndStaysHidden) {
  LaunchGame({{"TUTORIAL_STATE", 0}, {"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}});
  RunSeconds(1);
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  WeaponInfoPopup& panel = *GarageScreen::Current()->weaponInfoPopup();
  Node& button = *panel.node().Find("Panel/Buttons/AdUpgrade");
  ASSERT_TRUE(button.GetComponent<AdUpgradeWeaponButton>());
  panel.SetInfo(inventory().GetInventorySlot(inventory().equippedWeapons().front().get()));
  RunSeconds(0.5);
  EXPECT_FALSE(button.activeSelf());
  panel.SetInfo(InventoryList::PurchasableWeapons().front());
  RunSeconds(0.5);
  EXPECT_FALSE(button.activeSelf());
  for (int shown = 0; shown < 2; ++shown) {
    button.Find("Face/Icon")->SetActive(true);
    button.Find("Face/Label")->SetActive(false);
    button.SetActive(true);
    EXPECT_FALSE(button.Find("Face/Icon")->activeSelf());
    EXPECT_TRUE(button.Find("Face/Label")->activeSelf());
    button.SetActive(false);
  }
}

// On the boulder a slot that Cargo holds is drawn drained and says nothing of firing; a weapon's slot is in full colour
// and says how the weapon fires.
TEST_F(GaragePanelsTest, TheBoulderDrainsCargoAndSaysHowEachWeaponFires) {
  LaunchGame({{"TUTORIAL_STATE", 0}, {"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}});
  RunSeconds(1);
  Give(Spikes, 1, 0);
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  GarageScreen::Current()->tabController()->SetScreenImmediate(GarageTabScreen::Weapons);
  RunFrames(3);
  int cargo = 0, armed = 0;
  for (WeaponSlotUI* slot : BoulderUI::Instance()->weaponSlots()) {
    ASSERT_TRUE(slot->itemSlot());
    EXPECT_EQ(slot->itemSlot()->currentWeapon(), slot->currentWeapon);
    Node& control = *slot->node().Find("Spoke/Control");
    if (!slot->currentWeapon) continue;
    if (slot->currentWeapon->type() == Cargo) {
      ++cargo;
      EXPECT_TRUE(slot->weaponImage()->material() && slot->weaponImage()->material()->greyscale > 0);
      EXPECT_FALSE(control.activeSelf());
    } else {
      ++armed;
      EXPECT_FALSE(slot->weaponImage()->material());
      ASSERT_TRUE(control.activeSelf());
      EXPECT_EQ(control.Find("Label")->GetComponent<Label>()->text(),
                SVLocalization::GetTranslation(LaunchTypeExtensions::GetLaunchTypeLocalizationKey(
                                                   slot->currentWeapon->weaponVariable()->activationType)
                                                   .identifier));
    }
  }
  EXPECT_GT(cargo, 0);
  EXPECT_GT(armed, 0);
}

TEST(GaragePanelsBarsTest, TheMachineCoinOfferIsCapped) {
  UpgradeMachineButton button;
  EXPECT_EQ(button.AdCoins(500), 600);
  EXPECT_EQ(button.AdCoins(10000), 5000);
}

}  // namespace
}  // namespace sv
