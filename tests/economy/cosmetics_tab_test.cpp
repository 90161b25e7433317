/*
 * Tests the cosmetics pages of the garage: the slots, the offer that gives an item for an ad, the
 * badges and the showcase. Most tests spawn a small page from PAGE, and the last two use the real
 * garage screen. A page fills its slots from what the loader owns, and taps or ad answers go back
 * to the loader, which updates the page and the saved COSMETICS record. Frames are run after such
 * a change before the slots are read.
 */
#include "economy/cosmetics/cosmetic_item.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/cosmetics/pilot_skin.h"
#include "economy/cosmetics/tab/cosmetic_ad_display.h"
#include "economy/cosmetics/tab/cosmetic_item_display.h"
#include "economy/cosmetics/tab/cosmetic_list_display.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "support/game_test.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

// A page of its own, with a slot template and an offer as the garage's pages have.
constexpr const char* PAGE = R"(
CosmeticListDisplay: {type: Pilot, slotTemplate: ^Grid/Template, container: ^Grid, adButton: ^Grid/Offer, adCosmeticID: pirate}
children:
  Grid:
    RectTransform: {size: [600, 400]}
    children:
      Template: {from: UI/Garage/CosmeticSlot, active: false}
      Offer: {from: UI/Garage/CosmeticOffer, CosmeticAdDisplay: {listDisplay: ^}}
)";

class CosmeticsTabTest : public GameTest {
 protected:
  static CosmeticLoader& loader() { return *CosmeticLoader::instance(); }

  CosmeticListDisplay& SpawnPage() {
    // The page comes from the scene, which keeps it. The frames after it let the page fill its
    // slots before a test reads them.
    CosmeticListDisplay& page = *Spawn(PAGE).GetComponent<CosmeticListDisplay>();
    RunFrames();
    return page;
  }

  /// The shown slots' ids in order, the worn one in brackets, a new one with a star.
  static std::string Slots(CosmeticListDisplay& page) {
    // The mark for a new item stands inside the brackets, so an item both worn and new would read
    // [ninja*].
    std::string shown;
    for (Node* child : page.node().Find("Grid")->children()) {
      const auto* slot = child->GetComponent<CosmeticItemDisplay>();
      // Leaves out the hidden template and spare slots, the offer, which has no
      // CosmeticItemDisplay, and a slot without an item.
      if (!child->activeSelf() || !slot || !slot->item()) continue;
      const bool worn = child->Find("Highlight")->activeSelf();
      const bool isNew = child->Find("New")->activeSelf();
      shown += (shown.empty() ? "" : " ") + std::string(worn ? "[" : "") + slot->item()->id + (isNew ? "*" : "") +
               (worn ? "]" : "");
    }
    return shown;
  }

  // Slot nodes carry their item's id as name. The name outlasts the item, so a slot emptied later
  // is still found by it.
  static Node* Slot(CosmeticListDisplay& page, std::string_view id) { return page.node().Find("Grid")->Find(id); }
  static bool OfferShown(CosmeticListDisplay& page) { return page.node().Find("Grid/Offer")->activeSelf(); }
};

TEST_F(CosmeticsTabTest, TheOfferShowsOnlyForAnItemNotYetOwned) {
  struct Case {
    const char* adCosmeticID;
    bool owned, shown;
  };
  // An id not yet owned is offered, an owned one is not, and an empty id means the page has no
  // offer.
  for (const auto& [id, owned, shown] :
       {Case{"pirate", false, true}, Case{"pirate", true, false}, Case{"", false, false}}) {
    // Each case needs its own launch, as ownership is read from the seeded record.
    Relaunch();
    LaunchGame(owned ? Prefs::Values{{"COSMETICS", R"({"pilots":["default","pirate"],"pilotSkin":"default"})"}}
                     : Prefs::Values{});
    CosmeticListDisplay& page = SpawnPage();
    page.adCosmeticID = id;
    // A new adCosmeticID shows once the items are set up again.
    page.SetupItems();
    EXPECT_EQ(OfferShown(page), shown) << id << owned;
  }
}

TEST_F(CosmeticsTabTest, TheOfferGivesItsItemAtOnceWithoutWearingIt) {
  LaunchGame();
  CosmeticListDisplay& page = SpawnPage();
  EXPECT_EQ(Slots(page), "[default]");
  // One click is enough here: the item is owned within the next frames, while the default skin
  // stays on.
  page.node().Find("Grid/Offer")->GetComponent<CosmeticAdDisplay>()->OnClick();
  RunFrames();
  EXPECT_EQ(Slots(page), "[default] pirate*");
  EXPECT_FALSE(OfferShown(page));
  // The new slot drops in from twice its size.
  EXPECT_GT(Slot(page, "pirate")->transform().localScale().x, 1.2f);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Slot(page, "pirate")->transform().localScale().x, 1);
  // The record is written whole, so the particle defaults are in it although only a pilot was
  // added.
  EXPECT_EQ(
      Prefs::GetString("COSMETICS"),
      R"({"pilots":["default","pirate"],"pilotSkin":"default","particles":["default"],"particleSkin":"default"})");
  // The offer counts as one ad.
  EXPECT_EQ(Prefs::GetInt("ad_count"), 1);
}

TEST_F(CosmeticsTabTest, ATapWearsTheSlotsItemAndClearsItsBadge) {
  LaunchGame({{"COSMETICS", R"({"pilots":["default","viking","ninja"],"pilotSkin":"viking"})"}});
  // The record already owns ninja. Adding it again does not list it twice but marks it as new,
  // which gives the star.
  loader().AddCosmetic(CosmeticType::Pilot, "ninja");
  CosmeticListDisplay& page = SpawnPage();
  EXPECT_EQ(Slots(page), "default [viking] ninja*");
  // One tap does both: it moves the brackets to ninja and takes its star away. The choice is saved
  // as well.
  Slot(page, "ninja")->GetComponent<CosmeticItemDisplay>()->OnClick();
  RunFrames();
  EXPECT_EQ(Slots(page), "default viking [ninja]");
  EXPECT_EQ(loader().pilotSkin().id, "ninja");
  EXPECT_NE(Prefs::GetString("COSMETICS").find(R"("pilotSkin":"ninja")"), std::string::npos);
}

TEST_F(CosmeticsTabTest, SlotsBeyondTheItemsAreHiddenNotDestroyed) {
  LaunchGame({{"COSMETICS", R"({"pilots":["default","viking","ninja","robot","yeti"],"pilotSkin":"default",
                                "particles":["default","fire","stars"],"particleSkin":"fire"})"}});
  CosmeticListDisplay& page = SpawnPage();
  EXPECT_EQ(Slots(page), "[default] viking ninja robot yeti");
  // Turning the same page from five pilots to three particles makes it reuse its slots, which
  // leaves two of them without an item.
  page.type = CosmeticType::Particles;
  page.adCosmeticID = "bubbles";
  page.SetupItems();
  EXPECT_EQ(Slots(page), "default [fire] stars");
  // Two spare slots, and the template, stay; the offer is still last.
  const auto& children = page.node().Find("Grid")->children();
  // The template, five slots and the offer make seven. Fewer would mean that spare slots were
  // destroyed, more that new ones were made instead of reusing the old.
  EXPECT_EQ(children.size(), 7u);
  EXPECT_EQ(children.back()->name(), "Offer");
}

TEST_F(CosmeticsTabTest, AnAdAnswerGivesTheItemOnlyOnSuccess) {
  LaunchGame();
  CosmeticListDisplay& page = SpawnPage();
  auto& offer = *page.node().Find("Grid/Offer")->GetComponent<CosmeticAdDisplay>();
  // An ad that was not completed must leave the item unowned; the same offer can then still
  // succeed.
  offer.OnAdComplete(false);
  RunFrames();
  EXPECT_FALSE(loader().IsOwned(CosmeticType::Pilot, "pirate"));
  offer.OnAdComplete(true);
  RunFrames();
  EXPECT_TRUE(loader().IsOwned(CosmeticType::Pilot, "pirate"));
  // A slot without an item is an offer too.
  page.adCosmeticID = "robot";
  auto& slot = *Slot(page, "default")->GetComponent<CosmeticItemDisplay>();
  // Without an item the slot shows its offer and, when the ad succeeds, gives the page's
  // adCosmeticID, now robot. The worn skin does not change.
  slot.SetCosmetic(nullptr, false);
  EXPECT_TRUE(Slot(page, "default")->Find("Offer")->activeSelf());
  slot.OnAdComplete(true);
  RunFrames();
  EXPECT_TRUE(loader().IsOwned(CosmeticType::Pilot, "robot"));
  EXPECT_EQ(loader().pilotSkin().id, "default");
}

// Walks through the garage twice: once without opening a cosmetics page, when the badge must stay,
// and once with both pages opened, when it must go as the garage hides.
TEST_F(CosmeticsTabTest, ThePagesBringThePilotForwardAndSeenItemsAreNotNewOnceTheGarageHides) {
  LaunchGame();
  const auto ui = UIController::instance();
  ui->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  GarageScreen& garage = *GarageScreen::Current();
  Node& showcase = *garage.node().Find("Content/Showcase");
  Node& pilot = *showcase.Find("Pilot");
  // Added while the garage is open on another tab, so the new item has not been seen yet.
  loader().AddCosmetic(CosmeticType::Pilot, "viking");
  EXPECT_FALSE(showcase.activeSelf());

  // Left unvisited, the pages leave the badges alone.
  ui->SetActiveScreen(ScreenType::SagaMap);
  RunSeconds(1);
  EXPECT_TRUE(loader().HasNewCosmetics());
  ui->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);

  garage.tabController()->GetTab(GarageTabScreen::CosmeticsPilot)->ActivateTab();
  RunSeconds(0.5);
  EXPECT_TRUE(showcase.activeSelf());
  // On a cosmetics page the pilot becomes the showcase's last child and grows to 1.25. Leaving for
  // Stats sets the size back to 1.
  EXPECT_EQ(showcase.children().back(), &pilot);
  EXPECT_FLOAT_EQ(pilot.transform().localScale().x, 1.25f);
  // The showcase shows the chassis of the machine that is equipped, not a fixed picture.
  EXPECT_EQ(showcase.Find("Chassis")->GetComponent<Image>()->sprite().name(),
            Inventory::activeInventory().equippedMachine()->variable()->chassis.name());
  garage.tabController()->GetTab(GarageTabScreen::CosmeticsParticles)->ActivateTab();
  RunSeconds(0.5);
  EXPECT_TRUE(showcase.activeSelf());
  // Changing tabs is not yet leaving the garage, so the badge for viking has to be there still.
  EXPECT_TRUE(garage.tabController()->GetTab(GarageTabScreen::CosmeticsPilot)->node().Find("New")->activeSelf())
      << "the unseen viking";
  garage.tabController()->GetTab(GarageTabScreen::Stats)->ActivateTab();
  RunSeconds(0.5);
  EXPECT_FALSE(showcase.activeSelf());
  EXPECT_FLOAT_EQ(pilot.transform().localScale().x, 1);

  ui->SetActiveScreen(ScreenType::SagaMap);
  RunSeconds(1);
  // Only now, with the pages visited and the garage hidden, do the items stop being new.
  EXPECT_FALSE(loader().HasNewCosmetics());
}

TEST_F(CosmeticsTabTest, EachPagesFreeItemIsOneThatNoCheckpointGives) {
  LaunchGame();
  GarageScreen& garage = *GarageScreen::Current();
  // The pages sit in tabs that are not open, so inactive nodes have to be searched too.
  std::vector<CosmeticListDisplay*> pages =
      garage.node().GetComponentsInChildren<CosmeticListDisplay>(Include::Inactive);
  ASSERT_EQ(pages.size(), 2u);
  for (const CosmeticListDisplay* page : pages) {
    EXPECT_TRUE(loader().IsValidID(page->type, page->adCosmeticID)) << page->adCosmeticID;
    for (const GameLevel& level : LevelController::instance()->mainLevelSet().levels) {
      // Both reward tracks count, since an item from either would make the offer pointless. Ids
      // are compared without their type, so an id shared by a pilot and a particle would fail
      // here.
      for (const auto* rewards : {&level.mainRewards, &level.battlePassRewards}) {
        for (const CheckpointReward& reward : *rewards) {
          for (const CosmeticReward& gift : reward.cosmeticRewards) EXPECT_NE(gift.id, page->adCosmeticID);
        }
      }
    }
  }
}

}  // namespace
}  // namespace sv
