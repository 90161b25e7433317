#include "economy/coins_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory_slot.h"
#include "garage/model/inventory_test.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/item_slot.h"
#include "garage/screen/tutorial_hand_equip.h"
#include "garage/screen/weapon_info_popup.h"
#include "garage/screen/weapon_slot_ui.h"
#include "ui/popups/modal_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/widgets/boulder_overlay.h"
#include "weapons/model/weapon_tier_info.h"

namespace sv {
namespace {

constexpr std::string_view BUY_KEY = "TUTORIAL_GARAGE_BUY";
constexpr std::string_view FREE_UPGRADE_KEY = "TUTORIAL_GARAGE_FREE_UPGRADE";
constexpr std::string_view FIRST_NEW_WEAPON_KEY = GarageScreen::FIRST_NEW_WEAPON_FORCE_EQUIP_KEY;

/// The main garage of a player with no coins, on whichever page a test opens.
class GarageTutorialsTest : public InventoryTest {
 protected:
  void Launch(const Prefs::Values& save) {
    Prefs::Values values = save;
    values["PLAYER_COINS"] = 0;
    LaunchGame(values);
    RunSeconds(1);
  }

  static GarageScreen& garage() { return *GarageScreen::Current(); }
  static WeaponInfoPopup& panel() { return *garage().weaponInfoPopup(); }
  static InventoryList& list() { return *garage().inventoryList(); }
  static int coins() { return CoinsController::instance()->coins().Get(); }

  void OpenGarageOn(GarageTabScreen page) {
    UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
    RunSeconds(1);
    ClosePages();
    garage().tabController()->GetTab(page)->ActivateTab();
    RunSeconds(1);
  }

  /// Reads through whatever tutorial pages are open.
  void ClosePages() {
    const Ref<ModalPopup> pages = PopupController::instance()->modalPopup();
    for (int page = 0; page < 5 && pages->isOpen(); ++page) {
      pages->ClosePopup();
      RunSeconds(0.5);
    }
  }

  /// Opens the lesson's weapon, the lesson's coins still in hand, and spends them on its upgrade: one level up,
  /// nothing left over, the lesson done.
  void UpgradeWithTheLessonsCoins(Weapon& weapon, int cost) {
    const int level = weapon.level();
    panel().SetInfo(inventory().GetInventorySlot(&weapon));
    RunSeconds(1);
    EXPECT_EQ(coins(), cost);
    panel().upgradeButton()->OnClick();
    RunSeconds(0.5);
    EXPECT_EQ(weapon.level(), level + 1);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(Prefs::GetInt(FREE_UPGRADE_KEY), 1);
  }

  /// What a lesson leaves behind once it is over or left.
  static void ExpectNothingLeftBehind() {
    EXPECT_FALSE(garage().node().Find("Content/InfoVignette")->activeSelf());
    EXPECT_FALSE(garage().node().Find("Content/WeaponVignette")->activeSelf());
    EXPECT_FALSE(garage().fullBoulderOverlay()->node().activeSelf());
    EXPECT_TRUE(list().node().GetComponent<ScrollView>()->enabled());
    EXPECT_FALSE(garage().forceSelectWeapon);
    EXPECT_FALSE(garage().isForcedPurchase);
    EXPECT_FALSE(garage().isForcedUpgrade);
    EXPECT_FALSE(garage().isTutorialRoutineRunning());
  }
};

TEST(GarageTutorialsScrollTest, APointedCardIsScrolledIntoTheMiddleAsFarAsTheListGoes) {
  struct Case {
    float cardMiddle, viewWidth, contentWidth, position;
  };
  for (const auto& [cardMiddle, viewWidth, contentWidth, position] : {
           Case{50, 600, 1800, 0},                                    // near the start: the list stays at its start
           Case{900, 600, 1800, 0.5f},                                // the middle of the content
           Case{1100, 600, 1800, 2.f / 3}, Case{1750, 600, 1800, 1},  // near the end: as far as it goes
           Case{400, 600, 500, 0},                                    // all of it shows already
       }) {
    EXPECT_FLOAT_EQ(InventoryList::ScrollPositionToShow(cardMiddle, viewWidth, contentWidth), position) << cardMiddle;
  }
}

// The buy lesson with no coins: its own card alone opens, its price is topped up once, and leaving the page
// undoes everything and leaves the lesson to do.
TEST_F(GarageTutorialsTest, TheBuyLessonPaysOnceAndLeavesNothingBehindWhenLeft) {
  Launch({{"UNLOCKED_LEVELS", "[1,2]"}, {"COMPLETED_LEVELS", "[1]"}});
  OpenGarageOn(GarageTabScreen::Weapons);
  const auto machineGun = WeaponController::GetWeapon(WeaponType::MachineGun);
  InventorySlotDisplay* card = list().GetSlot(*machineGun);
  ASSERT_TRUE(card);
  // One card of it is for sale, for coins.
  EXPECT_EQ(std::ranges::count_if(list().GetActiveSlots(),
                                  [](const InventorySlotDisplay* shown) {
                                    return shown->weaponTier() &&
                                           shown->weaponTier()->weaponVariable->weaponType == WeaponType::MachineGun;
                                  }),
            1);
  EXPECT_GT(card->weaponTier()->coinUnlockCost, 0);
  ASSERT_TRUE(garage().isTutorialRoutineRunning());
  EXPECT_TRUE(garage().fullBoulderOverlay()->node().activeSelf());
  EXPECT_FALSE(list().node().GetComponent<ScrollView>()->enabled());

  // Another weapon's card does nothing.
  for (InventorySlotDisplay* other : list().GetActiveSlots()) {
    if (other->weaponTier() && other->weaponTier()->weaponVariable->weaponType != WeaponType::MachineGun) {
      other->OnClick();
      break;
    }
  }
  RunSeconds(0.5);
  EXPECT_FALSE(panel().node().activeSelf());

  card->OnClick();
  RunSeconds(1);
  const int price = machineGun->upgrades.front().purchaseCost;
  EXPECT_EQ(coins(), price);
  EXPECT_TRUE(garage().node().Find("Content/InfoVignette")->activeSelf());
  // Closing the panel sends the player back to the card, and pays nothing again.
  panel().HidePopup();
  RunSeconds(0.5);
  EXPECT_TRUE(garage().isTutorialRoutineRunning());
  card->OnClick();
  RunSeconds(1);
  EXPECT_EQ(coins(), price);

  garage().tabController()->GetTab(GarageTabScreen::Stats)->ActivateTab();
  RunSeconds(1);
  ExpectNothingLeftBehind();
  EXPECT_EQ(Prefs::GetInt(BUY_KEY), 0);

  // Taken up again, it is paid for already.
  CoinsController::instance()->coins().Subtract(price);
  garage().tabController()->GetTab(GarageTabScreen::Weapons)->ActivateTab();
  RunSeconds(1);
  ASSERT_TRUE(garage().isTutorialRoutineRunning());
  list().GetSlot(*machineGun)->OnClick();
  RunSeconds(1);
  EXPECT_EQ(coins(), 0);
}

TEST_F(GarageTutorialsTest, TheBuyLessonIsDoneOnceItsWeaponIsBought) {
  Launch({{"UNLOCKED_LEVELS", "[1,2]"}, {"COMPLETED_LEVELS", "[1]"}});
  OpenGarageOn(GarageTabScreen::Weapons);
  list().GetSlot(*WeaponController::GetWeapon(WeaponType::MachineGun))->OnClick();
  RunSeconds(1);
  panel().BuyWeapon(panel().activeUnownedWeapon(), false, 0);
  RunSeconds(0.5);
  EXPECT_EQ(Prefs::GetInt(BUY_KEY), 1);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(inventory().GetInventorySlot(WeaponType::MachineGun));
  panel().HidePopup();
  RunSeconds(1);
  ExpectNothingLeftBehind();
}

// An owned weapon's panel is not the lesson's; leaving the garage with it open takes the lesson's dimming down too.
TEST_F(GarageTutorialsTest, LeavingTheGarageWithAnotherPanelOpenLeavesNothingBehind) {
  Launch({{"UNLOCKED_LEVELS", "[1,2]"}, {"COMPLETED_LEVELS", "[1]"}});
  const auto spikes = Give(WeaponType::Spikes);
  OpenGarageOn(GarageTabScreen::Weapons);
  panel().SetInfo(inventory().GetInventorySlot(spikes.get()));
  RunSeconds(1);
  EXPECT_TRUE(garage().isTutorialRoutineRunning());
  EXPECT_FALSE(garage().node().Find("Content/InfoVignette")->activeSelf());
  UIController::instance()->SetActiveScreen(ScreenType::SagaMap);
  RunSeconds(1);
  ExpectNothingLeftBehind();
  EXPECT_EQ(Prefs::GetInt(BUY_KEY), 0);
}

// With nothing of its weapon for sale, the lesson is over at once.
TEST_F(GarageTutorialsTest, TheBuyLessonWithoutItsCardIsDoneAtOnce) {
  Launch({{"UNLOCKED_LEVELS", "[1,2]"}, {"COMPLETED_LEVELS", "[1]"}});
  Give(WeaponType::MachineGun, 9);
  OpenGarageOn(GarageTabScreen::Weapons);
  EXPECT_EQ(Prefs::GetInt(BUY_KEY), 1);
  ExpectNothingLeftBehind();
}

// The free upgrade pays the next level of the weakest weapon on the boulder, once, whichever way the panel is
// opened and closed, and the buttons take the coins into account.
TEST_F(GarageTutorialsTest, TheFreeUpgradePaysOnceAndTheFramedButtonWorks) {
  Launch({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}, {"TUTORIAL_GARAGE_BUY", 1}});
  const auto strong = Give(WeaponType::Mortar, 5, 0);
  const auto weak = Give(WeaponType::Laser, 2, 2);
  ASSERT_EQ(Layout(), "Mortar Cargo Laser -");
  OpenGarageOn(GarageTabScreen::Weapons);
  ASSERT_TRUE(garage().isTutorialRoutineRunning());
  EXPECT_TRUE(garage().node().Find("Content/WeaponVignette")->activeSelf());
  const int cost = weak->nextUpgradeCost();

  panel().SetInfo(inventory().GetInventorySlot(weak.get()));
  RunSeconds(1);
  EXPECT_EQ(coins(), cost);
  // The coins came after the panel had set its buttons up.
  EXPECT_TRUE(panel().upgradeButton()->button().interactable());
  panel().HidePopup();
  RunSeconds(1);
  UpgradeWithTheLessonsCoins(*weak, cost);
  EXPECT_EQ(weak->level(), 3);
  EXPECT_EQ(strong->level(), 5);
  panel().HidePopup();
  RunSeconds(1);
  ExpectNothingLeftBehind();
}

// The game ends, or is killed, between the free coins and the upgrade: taken up again after the relaunch, the lesson
// pays nothing more.
TEST_F(GarageTutorialsTest, TheFreeUpgradeLeftByARelaunchPaysOnce) {
  Launch({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}, {"TUTORIAL_GARAGE_BUY", 1}});
  Give(WeaponType::Mortar, 5, 0);
  const int cost = Give(WeaponType::Laser, 2, 2)->nextUpgradeCost();
  OpenGarageOn(GarageTabScreen::Weapons);
  panel().SetInfo(inventory().GetInventorySlot(inventory().GetAnyWeaponOfType(WeaponType::Laser).get()));
  RunSeconds(1);
  ASSERT_EQ(coins(), cost);

  RelaunchGame();
  RunSeconds(1);
  EXPECT_EQ(coins(), cost);
  OpenGarageOn(GarageTabScreen::Weapons);
  ASSERT_TRUE(garage().isTutorialRoutineRunning());
  const auto laser = inventory().GetAnyWeaponOfType(WeaponType::Laser);
  UpgradeWithTheLessonsCoins(*laser, cost);
  EXPECT_EQ(laser->level(), 3);
}

// Without a weapon to upgrade, the lesson is over at once.
TEST_F(GarageTutorialsTest, AnUpgradeLessonWithoutATargetIsDone) {
  Launch({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}, {"TUTORIAL_GARAGE_BUY", 1}});
  OpenGarageOn(GarageTabScreen::Weapons);
  EXPECT_EQ(Prefs::GetInt(FREE_UPGRADE_KEY), 1);
  EXPECT_EQ(coins(), 0);
  ExpectNothingLeftBehind();
}

// A hand asked for while the garage slides in waits for it; a cancel drops the request, so it never plays later over
// another page.
TEST_F(GarageTutorialsTest, ACancelledHandThatWaitsForTheScreenNeverPlays) {
  Launch({{"TUTORIAL_GARAGE_BUY", 1}});
  Give(WeaponType::Spikes);
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunFrames(2);
  ASSERT_TRUE(garage().isAnimating);
  TutorialHandEquip& hand = *garage().handEquip();
  RectTransform* slot = RectTransform::Of(*garage().node().Find("Content/Boulder"));
  hand.PlayAnimation(slot, slot, {}, 0, false, true);
  EXPECT_TRUE(hand.isAnimationQueued());
  EXPECT_FALSE(hand.isAnimating());
  garage().CancelHandAnimation();
  RunSeconds(1.5);
  EXPECT_FALSE(hand.isAnimating());
  EXPECT_FALSE(hand.node().activeSelf());

  // Left alone, the same request starts once the garage is in.
  UIController::instance()->SetActiveScreen(ScreenType::SagaMap);
  RunSeconds(1);
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunFrames(2);
  hand.PlayAnimation(slot, slot, {}, 0, false, true);
  RunSeconds(1.5);
  EXPECT_TRUE(hand.isAnimating());
}

// On a machine of two open slots, both full, a first new weapon is still shown going on, over one of them; once it is
// on, the hint is not given again. With a slot free, the hand takes the first unequipped weapon there.
TEST_F(GarageTutorialsTest, TheFirstNewWeaponOnAFullMachineIsShownGoingOnOnce) {
  Launch({{"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}});
  ASSERT_EQ(inventory().equippedMachine()->numUnlockedSlots(), 2);
  for (const WeaponType kind : {Spikes, Rocket}) Give(kind, 1, inventory().GetPreferredFreeWeaponSlot());
  const std::shared_ptr<Weapon> lance = Give(Lance);
  ASSERT_FALSE(inventory().HasFreeEquipSlot());
  OpenGarageOn(GarageTabScreen::Weapons);
  TutorialHandEquip& hand = *garage().handEquip();
  ASSERT_TRUE(hand.isAnimating());
  EXPECT_EQ(hand.fromTarget(), RectTransform::Of(list().GetSlot(*lance)->node()));
  // The boulder is drawn again after an equip, so a slot is found by its index each time.
  const int slot = inventory().GetPreferredEquippableSlot();
  const auto pictureOf = [](int index) {
    return RectTransform::Of(BoulderUI::Instance()->GetWeaponSlotByIndex(index)->weaponImage()->node());
  };
  EXPECT_EQ(hand.toTarget(), pictureOf(slot));
  EXPECT_EQ(Prefs::GetInt(FIRST_NEW_WEAPON_KEY), 0);
  ASSERT_TRUE(BoulderUI::Instance()->GetWeaponSlotByIndex(slot)->itemSlot()->Drop(lance));
  RunSeconds(1);
  ClosePages();
  EXPECT_EQ(Prefs::GetInt(FIRST_NEW_WEAPON_KEY), 1);
  // The weapon it swapped out is the one unequipped now: no hint for it.
  ASSERT_EQ(inventory().GetUnequippedWeapons().size(), 1u);
  garage().tabController()->GetTab(GarageTabScreen::Stats)->ActivateTab();
  RunSeconds(1);
  garage().tabController()->GetTab(GarageTabScreen::Weapons)->ActivateTab();
  RunSeconds(1.5);
  EXPECT_FALSE(hand.isAnimating() || hand.isAnimationQueued());
  // A free slot brings the hand back, for the first unequipped weapon.
  inventory().equippedWeapons()[slot]->UnequipWeapon(true);
  RunSeconds(1.5);
  ASSERT_TRUE(hand.isAnimating());
  EXPECT_EQ(hand.fromTarget(), RectTransform::Of(list().GetSlot(*inventory().GetUnequippedWeapons().front())->node()));
  EXPECT_EQ(hand.toTarget(), pictureOf(slot));
}

// A slide to the Weapons page that ends after the player has left runs nothing over the hub.
TEST_F(GarageTutorialsTest, ASlideThatEndsAfterLeavingShowsNothingOverTheHub) {
  Launch({{"UNLOCKED_LEVELS", "[1,2]"}, {"COMPLETED_LEVELS", "[1]"}});
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  ClosePages();
  garage().tabController()->ShowScreen(GarageTabScreen::Weapons);
  UIController::instance()->SetActiveScreen(ScreenType::SagaMap);
  RunSeconds(1.5);
  EXPECT_FALSE(PopupController::instance()->modalPopup()->isOpen());
  EXPECT_FALSE(garage().isTutorialRoutineRunning());
  EXPECT_EQ(Prefs::GetInt(BUY_KEY), 0);
}

}  // namespace
}  // namespace sv
