/*
 * Drives the weapon popups and the map's checkpoint icon through a launched game, tapping their
 * real buttons and reading the result from nodes, gems and inventories. An offer is a WeaponReward
 * handed to the purchase popup, which answers through callbacks; a buy puts the weapon in the main
 * inventory, and the icon then turns from the weapon to coins. Time has to be run after a tap or a
 * Hide, since closing and swapping finish over later frames.
 */
#include "core/controllers/state_controller.h"
#include "economy/coins_controller.h"
#include "engine/render/video/video_player.h"
#include "engine/text/label.h"
#include "garage/model/inventory_test.h"
#include "garage/screen/popups/underpowered_popup.h"
#include "garage/screen/popups/weapon_preview_popup.h"
#include "garage/screen/popups/weapon_purchase_popup.h"
#include "garage/screen/weapon_info_popup.h"
#include "map/level_checkpoint_reward_icon.h"
#include "ui/localization/localization_variable.h"
#include "ui/popups/popup_controller.h"
#include "ui/widgets/video_loader.h"

namespace sv {
namespace {

// The popups are looked up again on each call, so no reference to one is kept across a launch.
class WeaponPopupsTest : public InventoryTest {
 protected:
  static WeaponPurchasePopup& purchase() { return *PopupController::instance()->weaponPurchasePopup(); }
  // Dereferences the found node unchecked, so the path must exist in the popup.
  static Node& Part(BasePopup& popup, std::string_view path) { return *popup.node().Find(path); }

  /// A map checkpoint that gives the spikes at level 11, or pays 500 coins once they are owned.
  LevelCheckpointRewardIcon& SpawnSpikesIcon() {
    // The icon gets some frames to start up before the reward is set on it. Weapon index 0 is the
    // spikes.
    auto& icon = *Spawn("from: UI/Widgets/CheckpointRewardIcon").GetComponent<LevelCheckpointRewardIcon>();
    RunFrames();
    CheckpointReward reward{.hasReward = true, .weaponRewards = {WeaponReward(0, 11)}, .coinReward = 500};
    icon.SetAsWeaponReward(reward, 3, true, true);
    return icon;
  }

  static int gems() { return CoinsController::instance()->gems().Get(); }
};

TEST_F(WeaponPopupsTest, TheOfferShowsTheLevelItGivesAndAPreviewOnlyWithAClip) {
  LaunchGame();
  // Without a reward there is nothing to sell, and the popup stays closed instead of showing an
  // empty offer.
  purchase().Show({}, {}, std::nullopt, 0);
  EXPECT_FALSE(purchase().isOpen()) << "nothing to offer";
  struct Case {
    WeaponType type;
    int starRating;
    const char* power;
    bool hasPreview;
  };
  // A tier's last level is never given: 10 gives 9.
  for (const auto& [type, stars, power, hasPreview] :
       {Case{Spikes, 10, "81", true}, Case{Spikes, 11, "99", true}, Case{Slam, 21, "189", false}}) {
    purchase().Show({}, {}, WeaponReward(static_cast<int>(type), stars), 2);
    RunFrames();
    EXPECT_TRUE(purchase().isOpen());
    // These weapons show 9 power a level, so the number reveals which level is offered: 9 x 9 = 81
    // for a rating of 10, 9 x 11 = 99 and 9 x 21 = 189. Only the start of the label is compared,
    // as more text may follow the number.
    EXPECT_TRUE(Part(purchase(), "Panel/Content/Offer/Text/Power").GetComponent<Label>()->text().starts_with(power))
        << stars;
    EXPECT_EQ(Part(purchase(), "Panel/Buttons/Preview").activeSelf(), hasPreview) << WeaponTypeName(type);
    purchase().Hide();
    RunSeconds(0.5);
  }
}

TEST_F(WeaponPopupsTest, ADeclinedOfferTellsSoAfterItClosesAndABuyIsHeardOnce) {
  LaunchGame({{"PLAYER_GEMS", 200}});
  std::vector<std::string> heard;
  // Run twice because the same popup is used again: callbacks left from the first showing would be
  // heard a second time.
  for (int declined = 0; declined < 2; ++declined) {
    purchase().Show([&] { heard.push_back("closed"); }, [&](bool bought) { heard.push_back(bought ? "bought" : "no"); },
                    WeaponReward(0, 11), 3);
    purchase().Hide();
    RunSeconds(0.5);
  }
  // The close callback comes before the answer, in each showing.
  EXPECT_EQ(heard, (std::vector<std::string>{"closed", "no", "closed", "no"}));
  heard.clear();
  purchase().Show(
      {}, [&](bool bought) { heard.push_back(bought ? "bought" : "no"); }, WeaponReward(0, 11), 3);
  const int before = gems();
  Part(purchase(), "Panel/Buttons/Buy").GetComponent<BuyWeaponButton>()->OnClick();
  RunSeconds(0.5);
  // Buying also closes the popup, and that closing must not add a "no" after the "bought".
  EXPECT_EQ(heard, std::vector<std::string>{"bought"});
  EXPECT_FALSE(purchase().isOpen());
  EXPECT_LT(gems(), before);
  EXPECT_EQ(inventory().GetCurrentWeaponLevel(Spikes), 11);
}

TEST_F(WeaponPopupsTest, TheMapSellsIntoTheMainInventoryEvenInEventMode) {
  LaunchGame({{"PLAYER_GEMS", 200}});
  // Events are settled before the event inventory is set up and the mode switched on, so that the
  // offer is shown with event mode active.
  SettleEvents();
  Inventory::InitializeEventInventory("", {});
  StateController::SetEventMode(true);
  purchase().Show({}, {}, WeaponReward(0, 11), 3);
  Part(purchase(), "Panel/Buttons/Buy").GetComponent<BuyWeaponButton>()->OnClick();
  RunSeconds(0.5);
  // In event mode the active inventory is not the main one, so both are checked: the purchase has
  // to miss the first and reach the second.
  EXPECT_FALSE(Inventory::activeInventory().OwnsWeaponOfType(Spikes, true));
  EXPECT_EQ(Inventory::mainInventory().GetCurrentWeaponLevel(Spikes), 11);
  // The mode is set through a static call and is put back so that it does not stay on after this
  // test.
  StateController::SetEventMode(false);
}

TEST_F(WeaponPopupsTest, AnIconForAWeaponBoughtElsewhereOnlyCatchesUp) {
  LaunchGame({{"PLAYER_GEMS", 200}});
  LevelCheckpointRewardIcon& icon = SpawnSpikesIcon();
  EXPECT_FALSE(icon.IsWeaponOfferStale());
  // The weapon arrives without the icon being told, so the icon still shows its offer when it is
  // tapped.
  Give(Spikes, 11);
  const int before = gems();
  // The tap finds the spikes already owned: it opens no popup, spends no gems, and turns the icon
  // to its coins, which cannot be tapped.
  icon.OnClick();
  RunSeconds(0.6);
  EXPECT_FALSE(purchase().node().activeSelf()) << "no second sale";
  EXPECT_EQ(gems(), before);
  EXPECT_FALSE(icon.isTappable());
  EXPECT_TRUE(icon.node().Find("Group/Coin")->activeSelf());

  // Redrawn when the hub shows again, without a tap.
  LevelCheckpointRewardIcon& other = SpawnSpikesIcon();
  other.RefreshWeaponOffer();
  EXPECT_TRUE(other.node().Find("Group/Coin")->activeSelf());
  EXPECT_FALSE(other.isTappable());
}

TEST_F(WeaponPopupsTest, TheIconSwapsToItsCoinsAfterABuyAndStaysAfterADecline) {
  LaunchGame({{"PLAYER_GEMS", 200}});
  LevelCheckpointRewardIcon& icon = SpawnSpikesIcon();
  icon.OnClick();
  RunSeconds(0.5);
  // A decline leaves the weapon on the icon and the offer open, which the second tap relies on to
  // reach the Buy button.
  purchase().Hide();
  RunSeconds(0.6);
  EXPECT_TRUE(icon.node().Find("Group/Weapon")->activeSelf());
  icon.OnClick();
  RunSeconds(0.5);
  Part(purchase(), "Panel/Buttons/Buy").GetComponent<BuyWeaponButton>()->OnClick();
  RunSeconds(1);
  EXPECT_TRUE(icon.node().Find("Group/Coin")->activeSelf());
  // The swap has to end with the icon back at full size.
  EXPECT_FLOAT_EQ(icon.node().transform().localScale().x, 1);
}

TEST_F(WeaponPopupsTest, ThePreviewPlaysTheWeaponsClipUnderItsName) {
  LaunchGame();
  auto& preview = *PopupController::instance()->weaponPreviewPopup();
  preview.Show({}, WeaponController::GetWeapon(0));
  RunSeconds(0.3);
  EXPECT_TRUE(preview.isOpen());
  Node& video = Part(preview, "Panel/Content/Screen/Video");
  // The clip's path is checked apart from its existence below, so a wrong name and a missing clip
  // fail on different lines.
  EXPECT_EQ(video.GetComponent<VideoLoader>()->resourcePath, "Videos/SpikesPreview");
  EXPECT_TRUE(video.GetComponent<VideoPlayer>()->isPlaying());
  EXPECT_NE(Part(preview, "Panel/Title/Label").GetComponent<Label>()->visibleText().find("Spikes"), std::string::npos);
  EXPECT_TRUE(VideoPlayer::Exists("Videos/SpikesPreview"));
}

TEST_F(WeaponPopupsTest, UnderpoweredGoesOnAtOnceWhenNothingIsTooWeak) {
  LaunchGame();
  auto& popup = *PopupController::instance()->underpoweredPopup();
  std::vector<bool> answers;
  popup.Show([&](bool goOn) { answers.push_back(goOn); });
  // No time is run between Show and this check, so the answer has to come before Show returns.
  EXPECT_EQ(answers, std::vector<bool>{true}) << "at once, inside the call";
  EXPECT_FALSE(popup.node().activeSelf());
  // An empty callback is accepted on the same path, and no weapon is listed as too weak.
  popup.Show({});
  EXPECT_TRUE(popup.weaponIcons().empty());
}

}  // namespace
}  // namespace sv
