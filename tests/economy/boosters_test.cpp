/*
 * Checks the booster types and the two ways to get a booster, the roulette and the buy popup. The
 * popup tests call the popup's methods directly and let game time pass for its animations, then
 * compare the wallet, the booster counts and the number of closes. A booster is granted and paid
 * for as soon as the spin starts, before the reveal has run, so those checks come before the long
 * waits. Repeated calls stand for double taps, which must not pay or grant twice.
 */
#include "core/save/save_controller.h"
#include "economy/boosters/booster_popup.h"
#include "economy/boosters/booster_type_extensions.h"
#include "economy/boosters/buy_booster_popup.h"
#include "economy/coins_controller.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

using BoostersTest = GameTest;
using enum BoosterType;

// Reads the running game's inventory, so a test has to launch the game first.
int Count(BoosterType type) { return LevelController::instance()->boosters().GetNumBoosters(type); }

TEST_F(BoostersTest, ATypeKnowsItsBaseItsUpgradeAndItsTexts) {
  LaunchGame();
  // Each row holds a number, its base, its upgrade and whether it is an upgrade. An upgrade has no
  // further upgrade, so 4 gives DamageDoubler and None. 7 is no known type and answers as 0 does.
  const std::tuple<int, BoosterType, BoosterType, bool> cases[] = {
      {0, None, None, false},
      {1, DamageDoubler, DamageDoublerUpgrade, false},
      {3, CoinDoubler, CoinDoublerUpgrade, false},
      {4, DamageDoubler, None, true},
      {5, FreeContinue, None, true},
      {7, None, None, false},
  };
  for (const auto& [number, base, upgrade, isUpgrade] : cases) {
    const auto type = static_cast<BoosterType>(number);
    SCOPED_TRACE(number);
    EXPECT_EQ(BoosterTypeExtensions::GetBase(type), base);
    EXPECT_EQ(BoosterTypeExtensions::GetUpgrade(type), upgrade);
    EXPECT_EQ(BoosterTypeExtensions::IsUpgrade(type), isUpgrade);
  }
  // None and an unknown number such as 9 fall back to the first booster's name instead of an empty
  // one.
  EXPECT_EQ(BoosterTypeExtensions::GetName(None), BoosterTypeExtensions::GetName(DamageDoubler));
  EXPECT_EQ(BoosterTypeExtensions::GetName(static_cast<BoosterType>(9)), "Double Damage");
  EXPECT_EQ(BoosterTypeExtensions::GetTitleDescription(FreeContinueUpgrade),
            "<b>Free Continue</b>\nKeep rolling once for free when you crash.");
}

TEST_F(BoostersTest, TheStopLandsOnTheWonSlotFromAnyHighlight) {
  // Slot 0 won while slot 2 was lit: the routine goes on from 0 and lights 0, 1, 2, 0, 1, 2, 0.
  EXPECT_EQ(BoosterPopup::NumStopSteps(5, 0, 0), 7);
  for (int laps = 5; laps <= 12; ++laps) {
    for (int stop = 0; stop < 3; ++stop) {
      for (int current = 0; current < 3; ++current) {
        const int steps = BoosterPopup::NumStopSteps(laps, stop, current);
        EXPECT_GE(steps, 5);
        // The first step lights the current slot itself, hence the minus one. From slot 1 to slot
        // 0 the count must be a multiple of 3: six steps light 1, 2, 0, 1, 2, 0.
        EXPECT_EQ((current + steps - 1) % 3, stop) << laps << " " << stop << " " << current;
      }
    }
  }
}

class RouletteTest : public GameTest {
 protected:
  // Shows the popup with a callback that counts closes, then waits out the opening. The controller
  // keeps the popup, so the reference is not the test's to delete.
  BoosterPopup& Open() {
    BoosterPopup& popup = *PopupController::instance()->boosterPopup();
    popup.Show([this] { ++closes; });
    RunSeconds(0.35);
    return popup;
  }

  // How often the popup reported that it closed. A test that opens it more than once resets this
  // between rounds.
  int closes = 0;
};

TEST_F(RouletteTest, TheFirstSpinIsFreeWinsTheDamageDoublerAndIsStoredWithIt) {
  LaunchGame({{"PLAYER_GEMS", 100}, {"PLAYER_COINS", 5000}});
  BoosterPopup& popup = Open();
  EXPECT_TRUE(popup.node().Find("Panel/Buttons/FreeSpin")->activeSelf());
  EXPECT_FALSE(popup.node().Find("Panel/Buttons/Gems")->activeSelf());
  EXPECT_FALSE(popup.node().Find("Panel/Buttons/Continue")->activeSelf());

  popup.FreeSpin();
  // A second press during the spin must not grant another booster.
  popup.FreeSpin();
  EXPECT_EQ(Count(DamageDoubler), 1);
  // Leaving during the reveal cannot earn another free spin.
  EXPECT_EQ(SaveController::GetInt(BoosterPopup::HAS_USED_FIRST_BOOSTER_KEY), 1);
  EXPECT_TRUE(Logged("[AdBoosterPopup] Randomized Booster: 0"));
  // Partway through the reveal input is blocked and nothing has closed; after five seconds in all
  // the popup has closed by itself, once.
  RunSeconds(1.5);
  EXPECT_TRUE(popup.node().Find("InputBlocker")->activeSelf());
  EXPECT_EQ(closes, 0);
  RunSeconds(3.5);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(popup.isOpen());
  EXPECT_EQ(CoinsController::instance()->gems().Get(), 100);
  EXPECT_EQ(CoinsController::instance()->coins().Get(), 5000);
}

TEST_F(RouletteTest, ALaterSpinChargesOnceAndTooLittleChangesNothing) {
  for (const bool withGems : {true, false}) {
    SCOPED_TRACE(withGems ? "gems" : "coins");
    LaunchGame({{"PLAYER_GEMS", 10}, {"PLAYER_COINS", 400}, {"HAS_USED_FIRST_BOOSTER", 1}});
    CurrencyTracker& wallet = withGems ? CoinsController::instance()->gems() : CoinsController::instance()->coins();
    // A baseline, so that only the booster won in this pass matters and not those held before it.
    const int before = Count(DamageDoubler) + Count(FreeContinue) + Count(CoinDoubler);
    BoosterPopup& popup = Open();
    const int price = withGems ? popup.gemCost() : popup.coinCost();
    ASSERT_GT(price, 0);
    EXPECT_FALSE(popup.node().Find("Panel/Buttons/FreeSpin")->activeSelf());
    EXPECT_TRUE(popup.node().Find("Panel/Buttons/Continue")->activeSelf());

    // One short of the price: the wallet stays as it was, stopIndex stays at -1 because no spin
    // began, and the button remains.
    wallet.Set(price - 1);
    withGems ? popup.SpendGems() : popup.SpendCoins();
    EXPECT_EQ(wallet.Get(), price - 1);
    EXPECT_EQ(popup.stopIndex(), -1);
    EXPECT_TRUE(popup.node().Find(withGems ? "Panel/Buttons/Gems" : "Panel/Buttons/Coins")->activeSelf());

    // Enough for two spins on purpose. If the second call were charged too, the wallet would end
    // at 0 and not at one price.
    wallet.Set(price * 2);
    withGems ? popup.SpendGems() : popup.SpendCoins();
    withGems ? popup.SpendGems() : popup.SpendCoins();
    EXPECT_EQ(wallet.Get(), price);
    ASSERT_GE(popup.stopIndex(), 0);
    EXPECT_EQ(Count(DamageDoubler) + Count(FreeContinue) + Count(CoinDoubler), before + 1);
    // Slots count from 0 and booster types from 1, so slot 0 is DamageDoubler and slot 2 is
    // CoinDoubler.
    EXPECT_GE(Count(static_cast<BoosterType>(popup.stopIndex() + 1)), 1);
    RunSeconds(5);
    EXPECT_EQ(closes, 1);
    closes = 0;
  }
}

TEST_F(RouletteTest, ContinueClosesWithoutABooster) {
  LaunchGame({{"HAS_USED_FIRST_BOOSTER", 1}});
  BoosterPopup& popup = Open();
  // Leaving without a spin still runs the close callback, so whoever opened the popup can go on.
  popup.Hide();
  RunSeconds(0.5);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Count(DamageDoubler) + Count(FreeContinue) + Count(CoinDoubler), 0);
}

TEST_F(BoostersTest, BuyingABoosterTakesItsPriceAndTooFewGemsKeepThePopupOpen) {
  LaunchGame();
  BuyBoosterPopup& popup = *PopupController::instance()->buyBoosterPopup();
  CurrencyTracker& gems = CoinsController::instance()->gems();
  int closes = 0;
  popup.Show(CoinDoubler, [&] { ++closes; });
  RunSeconds(0.35);
  // One gem short, so the popup must stay open and grant nothing.
  gems.Set(popup.boosterCost() - 1);
  popup.BuyBooster();
  RunSeconds(0.5);
  EXPECT_TRUE(popup.isOpen());
  EXPECT_EQ(Count(CoinDoubler), 0);

  // Exactly the price is enough. The second call then finds no gems and a purchase already made,
  // and must change neither the count nor the number of closes.
  gems.Set(popup.boosterCost());
  popup.BuyBooster();
  popup.BuyBooster();
  RunSeconds(0.5);
  EXPECT_EQ(gems.Get(), 0);
  EXPECT_EQ(Count(CoinDoubler), 1);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace sv
