/*
 * Tests the store popup, the single-offer popup, and the rules behind the starter pack timer and
 * the store badge. The popup tests launch the game, some with chosen balances, reach the popups
 * through PopupController and let time run so that opening, scrolling and closing can finish
 * before they look. Counts of showings are read from SaveController and texts from the labels on
 * screen. The last two tests call static functions and launch no game.
 */
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "core/startup/build_info.h"
#include "economy/coins_controller.h"
#include "economy/energy/buy_energy_popup.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "engine/text/label.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "map/saga_map_screen.h"
#include "services/store/iap_offer_button.h"
#include "services/store/iap_popup.h"
#include "services/store/iap_shards_page.h"
#include "services/store/iap_upsell_popup.h"
#include "services/store/store_button.h"
#include "support/game_test.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

class StoreTest : public GameTest {
 protected:
  static IAPPopup& Store() { return *PopupController::instance()->iapPopup(); }
  /// Whether the row lies wholly inside the page's view.
  static bool InView(const std::string& gameItemID) {
    // Row and view are compared in world space, with one unit of slack at each edge. An offer that
    // the page does not have counts as out of view.
    IAPPopupPage& page = *Store().page();
    const IAPOfferButton* offer = page.FindOffer(gameItemID);
    if (!offer) return false;
    const Rect view = page.scrollRect->viewport().worldBounds();
    const Rect row = offer->container->worldBounds();
    return row.min.y >= view.min.y - 1 && row.max.y <= view.max.y + 1;
  }
};

TEST_F(StoreTest, TheEnergyPopupShortOfGemsOpensTheStoreAboveItAtTheFirstGemPack) {
  LaunchGame({{"PLAYER_GEMS", 0}});
  EnergyController::instance()->activeEnergyTracker()->SetEnergy(0);
  BuyEnergyPopup& energy = *PopupController::instance()->buyEnergyPopup();
  energy.Show("Title", true, true, [](bool) {});
  RunSeconds(0.4);
  // With no gems the purchase cannot go through, which is what sends the player on to the store.
  energy.BuyWithGems();
  RunSeconds(0.5);
  ASSERT_TRUE(Store().isOpen());
  EXPECT_TRUE(energy.isOpen());
  // A later sibling lies above an earlier one, so the store covers the energy popup, which stays
  // open beneath it.
  EXPECT_GT(Store().node().siblingIndex(), energy.node().siblingIndex());
  EXPECT_TRUE(InView("gemspack1"));
  // The end of the list is out of view, so the page really scrolled to the row.
  EXPECT_FALSE(InView("coinDoubler") && InView("24hourpack_type1"));
  EXPECT_EQ(CoinsController::instance()->gems().Get(), 0);
}

TEST_F(StoreTest, WithTheStoreSwitchedOffNothingOpensAndTheCloseCallbackRuns) {
  LaunchGame();
  // The build info is shared and handed out as const, so the cast changes it for all its readers.
  // The old value goes back before the checks, so later tests find the switch as it was.
  BuildInfo& build = const_cast<BuildInfo&>(BuildInfo::info());
  const bool was = build.iapPopupEnabled;
  build.iapPopupEnabled = false;
  int closes = 0;
  Store().Show("gemspack1", [&] { ++closes; });
  RunSeconds(0.5);
  build.iapPopupEnabled = was;
  // The callback runs although nothing opened, so a caller that goes on when the store closes is
  // not left waiting.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Store().node().activeSelf());
}

TEST_F(StoreTest, OffersSayTheyAreNotAvailableAndChangeNoBalance) {
  LaunchGame({{"PLAYER_GEMS", 40}, {"PLAYER_COINS", 300}});
  Store().Show();
  RunSeconds(0.5);
  for (IAPOfferButton* offer : Store().node().GetComponentsInChildren<IAPOfferButton>()) {
    offer->OnClick();
    RunFrames();
    GenericTextPopup& popup = *PopupController::instance()->genericTextPopup();
    EXPECT_TRUE(popup.isOpen()) << offer->gameItemID;
    // Closed fully before the next click, so that finding it open proves that this click opened
    // it.
    popup.Hide();
    RunSeconds(0.5);
  }
  EXPECT_EQ(CoinsController::instance()->gems().Get(), 40);
  EXPECT_EQ(CoinsController::instance()->coins().Get(), 300);
  // The starter pack on show and the discounted pack each counted one showing; the hidden starter packs none.
  EXPECT_EQ(SaveController::GetInt("IAP_OFFER_TIMES_SHOWN_24hourpack_type1"), 1);
  EXPECT_EQ(SaveController::GetInt("IAP_OFFER_TIMES_SHOWN_24hourpack_type2"), 0);
  EXPECT_EQ(SaveController::GetInt("IAP_OFFER_TIMES_SHOWN_24hourpack_type3"), 0);
  EXPECT_EQ(SaveController::GetInt("IAP_OFFER_TIMES_SHOWN_gemspack3"), 1);
  EXPECT_EQ(SaveController::GetInt("IAP_OFFER_TIMES_SHOWN_gemspack1"), 0);
}

TEST_F(StoreTest, AnUnknownOfferLeavesTheScrollWhereItWas) {
  LaunchGame();
  Store().Show("gemspack3", nullptr);
  RunSeconds(0.5);
  // Taken once the scroll to gemspack3 has had time to settle, so that a later difference can only
  // come from the unknown id.
  const float position = Store().page()->scrollRect->normalizedPosition();
  Store().page()->SetIAP("no_such_offer");
  RunFrames(2);
  EXPECT_FLOAT_EQ(Store().page()->scrollRect->normalizedPosition(), position);
  EXPECT_TRUE(InView("gemspack3"));
}

TEST_F(StoreTest, TheShardPacksAreNamedInTheLanguageChosenAfterTheStoreFirstOpened) {
  LaunchGame();
  Store().Show();
  RunSeconds(0.5);
  // Reads the labels afresh at each call, so the same open store can be checked before and after
  // the switch of language.
  const auto titles = [] {
    std::vector<std::string> texts;
    for (ShardPackDisplay* pack : Store().node().GetComponentsInChildren<ShardPackDisplay>()) {
      texts.push_back(pack->node().Find("Title")->RequireComponent<Label>().text());
    }
    return texts;
  };
  EXPECT_THAT(titles(), testing::ElementsAre("BLASTER PACK", "ARSENAL PACK"));
  SVLocalization::SetLanguage("Arabic");
  RunFrames();
  EXPECT_THAT(titles(), testing::ElementsAre("حزمة الرماية", "حزمة الترسانة"));
  // The language is set globally, so English is put back for the tests that follow.
  SVLocalization::SetLanguage("English");
}

TEST_F(StoreTest, TheSingleOfferPopupShowsOneItemAndCountsItsShowings) {
  LaunchGame();
  IAPUpsellPopup& upsell = *PopupController::instance()->iapUpsellPopup();
  const auto expiry = [&] {
    return upsell.node().Find("Panel/Content/Expiry/Label")->RequireComponent<Label>().text();
  };
  upsell.Show("chestkey", "Get a key", nullptr);
  RunSeconds(0.5);
  ASSERT_TRUE(upsell.activeButton());
  EXPECT_EQ(upsell.activeButton()->gameItemID, "chestkey");
  EXPECT_FALSE(upsell.isGalaxyWeapon());
  // Show takes no expiry, so the expiry box is hidden.
  EXPECT_FALSE(upsell.node().Find("Panel/Content/Expiry")->activeSelf());
  EXPECT_EQ(SaveController::GetInt(IAPUpsellPopup::UPSELL_LIFETIME_TIMES_SHOWN_KEY), 1);
  upsell.Hide();
  RunSeconds(0.5);

  // Any other offer goes to the default item, which counts no lifetime showing; -1 reads as soon.
  upsell.ShowWithExpiry("galaxy_blaster", -1, nullptr);
  RunSeconds(0.5);
  EXPECT_TRUE(upsell.isGalaxyWeapon());
  EXPECT_EQ(upsell.activeButton()->gameItemID, "galaxy_blaster");
  EXPECT_EQ(expiry(), "ENDS SOON");
  upsell.Hide();
  RunSeconds(0.5);

  // The offer ends 3725 seconds from now. Moving the clock on by 4000 below passes the end by 275,
  // and the label changes while the popup is still open.
  upsell.ShowWithExpiry("24hourpack_type2", static_cast<int>(Time::epochSeconds()) + 3725, nullptr);
  RunSeconds(0.5);
  EXPECT_FALSE(upsell.isGalaxyWeapon());
  EXPECT_EQ(upsell.activeButton()->gameItemID, "24hourpack_type2");
  EXPECT_THAT(expiry(), testing::HasSubstr("ENDS IN"));
  EXPECT_EQ(SaveController::GetInt("IAP_OFFER_TIMES_SHOWN_24hourpack_type2"), 1);
  // The offer's own count has risen, while the lifetime count stays at the 1 from the chest key.
  EXPECT_EQ(SaveController::GetInt(IAPUpsellPopup::UPSELL_LIFETIME_TIMES_SHOWN_KEY), 1);
  Time::SetWallClock(Time::wallClock() + 4000);
  RunFrames();
  EXPECT_EQ(expiry(), "ENDING NOW");
}

TEST(StarterPackButton, CountsDownItsDayThenSaysTimesUp) {
  // 3725 is 3600 + 2 * 60 + 5. Hours are not padded, but minutes and seconds are. Zero still shows
  // as a time; the closing text needs a value below zero.
  EXPECT_EQ(Starter24HPackButton::TimeText(3725), "1:02:05");
  EXPECT_EQ(Starter24HPackButton::TimeText(0), "0:00:00");
  EXPECT_EQ(Starter24HPackButton::TimeText(-1), "Time's Up!");
}

TEST(StoreButtonRule, TheBadgeShowsOnTheSessionsThatItsRulePicks) {
  struct Case {
    int interval;
    std::vector<int> sessions;
  };
  // Interval 5 picks the sessions that differ from 8 by a multiple of 5, earlier ones too, so 3
  // comes before 8. Interval -1 picks all 20 sessions tried, and 0 just the eighth.
  for (const Case& c : {Case{5, {3, 8, 13, 18}}, Case{-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, Case{0, {8}}}) {
    std::vector<int> shown;
    for (int session = 1; session <= 20; ++session) {
      if (StoreButton::SessionRuleHolds(session, 8, 0, c.interval)) shown.push_back(session);
    }
    // The list given for -1 stops at 10 while the loop runs to 20, so the number of sessions is
    // compared instead.
    if (c.interval == -1)
      EXPECT_EQ(shown.size(), 20u);
    else
      EXPECT_EQ(shown, c.sessions) << c.interval;
  }
}

}  // namespace
}  // namespace sv
