/*
 * Drives the lootbox popup by hand through its steps and checks what each step shows and what is
 * granted at the end. Show opens it with callbacks that count into the fixture, taps then move
 * from one step to the next, and one more tap after the last step closes it. Claiming is separate
 * from giving: the claim callback runs even for an empty chest or one that is only shown. Tests
 * that open the popup repeatedly must close it and let the closing finish before the next Show.
 */
#include "economy/chest/lootbox_popup.h"

#include "economy/coins_controller.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "economy/shards/weapon_shard.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "run/level_controller.h"
#include "services/ads/ad_bonus_popup.h"
#include "support/game_test.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/weapon_type.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

using Rarity = LootboxPopup::Rarity;

/// The popup that nothing in the game opens, opened by hand on the hub.
class LootboxPopupTest : public GameTest {
 protected:
  static LootboxPopup& popup() { return *PopupController::instance()->GetPopup<LootboxPopup>(PopupType::Lootbox); }

  void Show(const LootboxReward& reward, std::optional<Rarity> rarity = Rarity::Basic,
            std::optional<std::string> title = {}) {
    // Each callback writes to the fixture, so a claim, a close or a bonus answer that ran twice
    // would show up in the counts.
    popup().Show(
        reward, std::nullopt, rarity, "test", [this] { ++claims; }, [this] { ++closes; },
        [this](bool didShowAd) { bonusAnswers.push_back(didShowAd); }, std::move(title));
    // Waits a little longer than the popup refuses input, so that the first tap of a test counts.
    RunSeconds(LootboxPopup::CANT_INTERACT_TIME + 0.1);
  }

  /// Taps through every step without waiting for any animation.
  void SkipThrough(int steps) {
    // The tap starts a step and the skip ends its animation, so one round stands for one finished
    // step. A chest with n steps needs n rounds and one more to close; an empty one needs a round
    // to burst and one to close.
    for (int i = 0; i < steps; ++i) {
      popup().TapAnywhereAction();
      popup().SkipCurrentAnimation();
      RunFrames();
    }
  }

  static std::string Text(std::string_view path) { return popup().node().Find(path)->RequireComponent<Label>().text(); }

  // Gives each stack a different weapon, in a fixed order that starts with Rocket. The count must
  // not go past the eight kinds listed.
  static LootboxReward::Shards Stacks(int count, int shards = 5) {
    const WeaponType kinds[] = {WeaponType::Rocket,      WeaponType::Laser,       WeaponType::StunGun,
                                WeaponType::C4Drone,     WeaponType::RollerMines, WeaponType::PhaseSabers,
                                WeaponType::PhaseEngine, WeaponType::Spikes};
    LootboxReward::Shards stacks;
    for (int i = 0; i < count; ++i) stacks.push_back(std::make_shared<WeaponShard>(kinds[i], shards));
    return stacks;
  }

  // These add up over all the shows of a test and are not reset in between.
  int claims = 0;
  int closes = 0;
  std::vector<bool> bonusAnswers;
};

TEST_F(LootboxPopupTest, HoweverFastTheTapsEverythingIsGrantedOnce) {
  LaunchGame({{"PLAYER_COINS", 100}, {"PLAYER_GEMS", 10}});
  EnergyTracker& energy = *EnergyController::instance()->mainEnergyTracker();
  // Leaves room for 8, so the reward of 5 fits below the maximum and is seen in full.
  energy.SetEnergy(energy.maxEnergy() - 8);
  const int energyBefore = energy.energy();
  const int boostersBefore = LevelController::instance()->boosters().GetNumBoosters(BoosterType::CoinDoubler);
  const auto rockets = WeaponController::GetWeapon(WeaponType::Rocket);
  Show({.weapons = {WeaponReward(static_cast<int>(WeaponType::FlameThrower), 3)},
        .boosters = {BoosterType::CoinDoubler},
        .shards = {std::make_shared<WeaponShard>(WeaponType::Rocket, 1000)},
        .coinReward = 250,
        .energyReward = 5,
        .gemReward = 7,
        .coinAdBonusTitle = "MORE",
        .coinAdBonus = 40,
        .isCoinBonusFree = true},
       Rarity::Epic);
  // Weapon, shard page, completed rocket, booster, coins, gems, energy.
  EXPECT_EQ(popup().numSteps(), 7);

  const Ref<AdBonusPopup> bonus = PopupController::instance()->adCoinPopup();
  // Three taps in each frame, far faster than the animations, and two presses of the free button
  // whenever the bonus popup is up. The limit of 1200 frames keeps a popup that never closes from
  // hanging the test; the assertion after the loop then reports it.
  for (int frame = 0; frame < 1200 && popup().isOpen(); ++frame) {
    for (int tap = 0; tap < 3; ++tap) popup().TapAnywhereAction();
    if (bonus->isOpen()) {
      bonus->FreeButton();
      bonus->FreeButton();
    }
    RunFrames();
  }
  RunSeconds(1);
  ASSERT_FALSE(popup().node().activeSelf());
  CoinsController& wallet = *CoinsController::instance();
  // The free bonus of 40 comes on top of the 250 in the chest: 100 + 250 + 40 = 390, however often
  // its button was pressed.
  EXPECT_EQ(wallet.coins().Get(), 100 + 250 + 40);
  EXPECT_EQ(wallet.gems().Get(), 10 + 7);
  EXPECT_EQ(energy.energy(), energyBefore + 5);
  // All 1000 shards remain in the inventory: the step that shows the completed rocket uses none of
  // them up.
  EXPECT_EQ(Inventory::activeInventory().GetNumShards(*rockets), 1000);
  EXPECT_EQ(LevelController::instance()->boosters().GetNumBoosters(BoosterType::CoinDoubler), boostersBefore + 1);
  EXPECT_TRUE(Inventory::activeInventory().IsWeaponOfHigherOrEqualLevelOwned(WeaponType::FlameThrower, 3));
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(closes, 1);
  // A single answer of true, although the button was pressed at least twice.
  EXPECT_EQ(bonusAnswers, std::vector<bool>{true});
}

TEST_F(LootboxPopupTest, ShardPagesHoldSixStacksInOneRowOrTwo) {
  // Each case is a number of stacks and, for each page, the lengths of its rows. Up to two stacks
  // share one row; from three on the upper row takes the larger half, so 5 becomes 3 and 2. A
  // seventh stack starts a second page.
  const std::vector<std::pair<int, std::vector<std::vector<int>>>> cases = {
      {1, {{1}}}, {2, {{2}}}, {3, {{2, 1}}}, {5, {{3, 2}}}, {6, {{3, 3}}}, {7, {{3, 3}, {1}}},
  };
  LaunchGame();
  for (const auto& [stacks, pages] : cases) {
    SCOPED_TRACE(stacks);
    Show({.shards = Stacks(stacks)});
    EXPECT_EQ(popup().numSteps(), static_cast<int>(pages.size()));
    for (const std::vector<int>& page : pages) {
      SkipThrough(1);
      std::vector<int> rows;
      for (const Ref<Node>& row : popup().shardRows()) {
        // An entry without a row behind it is passed over, so a page with one row yields one
        // number.
        if (row) rows.push_back(static_cast<int>(row->children().size()));
      }
      EXPECT_EQ(rows, page);
    }
    // With the last page shown nothing is left to open, so the next tap closes the popup and the
    // second of waiting frees it for the next case.
    EXPECT_TRUE(popup().isAllOpen());
    SkipThrough(1);
    RunSeconds(1);
  }
  // A tile shows its weapon's name and the count of its stack.
  Show({.shards = Stacks(1, 12)});
  SkipThrough(1);
  Node& tile = *popup().shardRows().front()->children().front();
  EXPECT_EQ(tile.Find("Container/QuantityText")->RequireComponent<Label>().text(), "12x");
  EXPECT_EQ(tile.Find("Container/Text")->RequireComponent<Label>().text(),
            WeaponController::GetWeapon(WeaponType::Rocket)->shardName());
}

TEST_F(LootboxPopupTest, AnUpgradeBoosterWearsItsBaseBoostersIcon) {
  LaunchGame();
  const std::vector<Sprite>& icons = UIController::instance()->boosterSprites;
  ASSERT_EQ(icons.size(), 3u);
  // The number is an index into the three icons. The two upgrades must come out with an icon from
  // this same short list, and without a missing sprite being logged.
  const std::pair<BoosterType, size_t> cases[] = {
      {BoosterType::DamageDoubler, 0}, {BoosterType::CoinDoublerUpgrade, 2}, {BoosterType::FreeContinueUpgrade, 1}};
  for (const auto& [booster, entry] : cases) {
    SCOPED_TRACE(static_cast<int>(booster));
    // Only shown and not given, so the cases leave no boosters behind.
    Show({.boosters = {booster}, .giveOnClaim = false});
    SkipThrough(1);
    EXPECT_EQ(popup().node().Find("Panel/Booster/Card/Icon")->RequireComponent<Image>().sprite(), icons[entry]);
    EXPECT_FALSE(Logged("No sprite for booster"));
    SkipThrough(1);
  }
}

TEST_F(LootboxPopupTest, ANegativeEnergyRewardRefillsUpToTheMaximumAndNoneLeavesItsStepOut) {
  LaunchGame();
  EnergyTracker& energy = *EnergyController::instance()->mainEnergyTracker();
  const int max = energy.maxEnergy();
  // A negative reward fills at most what is missing: -10 with 5 missing gives 5, -10 on a full
  // pool gives 0, and -3 with 5 missing gives 3. A positive one is given whole, even above the
  // maximum.
  const struct {
    int reward, energy, given;
  } cases[] = {{-10, max - 5, 5}, {-10, max, 0}, {-3, max - 5, 3}, {10, max, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reward);
    energy.SetEnergy(c.energy);
    EXPECT_EQ(LootboxPopup::ComputeEnergyToAdd(c.reward), c.given);
    Show({.energyReward = c.reward});
    // A refill that comes to 0 gets no step, and the popup then behaves like an empty chest.
    EXPECT_EQ(popup().numSteps(), c.given != 0 ? 1 : 0);
    // One round for the energy or for the burst of an empty chest, and one to close. The energy is
    // compared only after that.
    SkipThrough(2);
    RunSeconds(1);
    EXPECT_EQ(energy.energy(), c.energy + c.given);
  }
}

TEST_F(LootboxPopupTest, WithoutContentsOrWithoutGivingTheTapsStillGoThroughAndClaim) {
  LaunchGame({{"PLAYER_COINS", 100}});
  // What the shard bags call opens nothing, gives nothing and calls nothing back.
  const auto count = [this] { ++claims; };
  LootboxPopup::ShowPopup({.coinReward = 5}, Rarity::Basic, "test", count, count, nullptr, "Shard Bag");
  // The overload that takes a ChestType has to stay just as silent as the one that takes a Rarity.
  LootboxPopup::ShowPopup({.coinReward = 5}, ChestType{}, "test", count, count, nullptr, "Shard Bag");
  RunFrames();
  // The same counter was passed for both callbacks, so 0 rules out either of them having run.
  EXPECT_EQ(claims, 0);
  EXPECT_FALSE(popup().node().activeSelf());

  // Nothing inside: the chest bursts, the prompt says to close, and the next tap closes.
  Show({});
  popup().TapAnywhereAction();
  EXPECT_TRUE(popup().isAllOpen());
  // The prompt is read after the burst animation has been cut short, without waiting for it to
  // play out.
  popup().SkipCurrentAnimation();
  EXPECT_EQ(Text("Panel/Action"), SVLocalization::GetTranslation("TAP_TO_CLOSE"));
  popup().TapAnywhereAction();
  RunSeconds(1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(claims, 1);

  // A bundle only to be shown: each step shows, nothing is given, the claim still runs.
  Show({.coinReward = 500, .gemReward = 3, .giveOnClaim = false});
  SkipThrough(1);
  // Coins come before gems, each with its own sprite index in the text.
  EXPECT_EQ(Text("Panel/Reward"), "+ <sprite=0> 500");
  SkipThrough(1);
  EXPECT_EQ(Text("Panel/Reward"), "+ <sprite=1> 3");
  SkipThrough(1);
  RunSeconds(1);
  EXPECT_TRUE(Logged("[LootboxPopup] Skipping give contents."));
  EXPECT_EQ(CoinsController::instance()->coins().Get(), 100);
  // Two in all: one from the empty chest and one from this bundle, although its 500 coins were
  // never added to the 100.
  EXPECT_EQ(claims, 2);
  EXPECT_EQ(closes, 2);
}

TEST_F(LootboxPopupTest, AnEpicChestPulsesItsOwnTitleButNotAGivenOne) {
  LaunchGame();
  Node& title = *popup().node().Find("Panel/Title/Label");
  Show({}, Rarity::Epic);
  // Without a title of its own in the call, the popup takes the translated one for its rarity.
  EXPECT_EQ(Text("Panel/Title/Label"), SVLocalization::GetTranslation("LOOTBOX_EPIC_TREASURE_FOUND"));
  EXPECT_TRUE(Tweens::IsTweening(title));
  EXPECT_TRUE(popup().node().Find("Panel/Shines/Epic")->activeSelf());
  EXPECT_FALSE(popup().node().Find("Panel/Shines/Rare")->activeSelf());
  // Bursts the empty chest and closes it, so that the second show starts afresh.
  SkipThrough(2);
  RunSeconds(1);

  Show({}, Rarity::Epic, "Shard Bag");
  EXPECT_EQ(Text("Panel/Title/Label"), "Shard Bag");
  // The title node is the same one as before, so a pulse left over from the first show would be
  // caught here as well.
  EXPECT_FALSE(Tweens::IsTweening(title));
  SkipThrough(2);
}

}  // namespace
}  // namespace sv
