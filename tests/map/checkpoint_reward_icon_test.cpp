/*
 * Takes one checkpoint icon, spawned under a canvas, through its setters and checks which child
 * nodes are active and what the label reads. The steps share that icon, so each starts from what
 * the last one left, which is how a setter is shown to hide the picture of the one before.
 */
#include "engine/text/label.h"
#include "map/level_checkpoint_reward_icon.h"
#include "support/game_test.h"
#include "ui/localization/sv_localization.h"
#include "weapons/model/weapon_variable.h"

namespace sv {
namespace {

class CheckpointRewardIconTest : public GameTest {
 protected:
  LevelCheckpointRewardIcon& MakeIcon() {
    Node& canvas = Spawn("from: UI/Kit/Canvas\nchildren:\n  Icon: {from: UI/Widgets/CheckpointRewardIcon}");
    RunFrames();
    return canvas.Find("Icon")->RequireComponent<LevelCheckpointRewardIcon>();
  }
  // The part is a path below the icon's node and must exist, since the found child is dereferenced
  // directly.
  static bool Shown(const LevelCheckpointRewardIcon& icon, std::string_view part) {
    return icon.node().Find(part)->activeSelf();
  }
  static std::string Label(const LevelCheckpointRewardIcon& icon) {
    return icon.node().Find("Group/Text")->RequireComponent<sv::Label>().text();
  }
};

TEST_F(CheckpointRewardIconTest, EachSetterShowsOnePictureAndHidesTheBlip) {
  LaunchGame();
  LevelCheckpointRewardIcon& icon = MakeIcon();
  EXPECT_EQ(Label(icon), SVLocalization::GetTranslation("START_LABEL"));
  EXPECT_TRUE(Shown(icon, "Group/Blip"));

  const CheckpointReward coins = CheckpointReward::OfCoins(1250);
  icon.SetAsCoinReward(coins, true);
  EXPECT_TRUE(Shown(icon, "Group/Coin"));
  EXPECT_FALSE(Shown(icon, "Group/Blip"));
  EXPECT_EQ(Label(icon), "1250");

  icon.SetAsGemReward({.hasReward = true, .gemReward = 7}, true, true);
  EXPECT_FALSE(Shown(icon, "Group/Coin"));
  EXPECT_TRUE(Shown(icon, "Group/Gem"));
  EXPECT_TRUE(Shown(icon, "Group/Gem/Sparkle"));

  // The earlier setters have hidden the blip, so it is switched on again; otherwise the check that
  // an empty weapon list hides it would pass without proving anything.
  icon.ShowCheckpointBlip(true);
  icon.SetAsWeaponReward({.hasReward = true}, 2, true, true);
  EXPECT_FALSE(Shown(icon, "Group/Weapon")) << "an empty weapon list shows nothing";
  EXPECT_FALSE(Shown(icon, "Group/Blip")) << "but still hides the blip";
  EXPECT_FALSE(icon.isTappable());

  CheckpointReward weapon{.hasReward = true, .weaponRewards = {WeaponReward(static_cast<int>(WeaponType::Spikes), 3)}};
  icon.SetAsWeaponReward(weapon, 2, true, true);
  EXPECT_TRUE(Shown(icon, "Group/Weapon"));
  EXPECT_EQ(Label(icon), "27<size=65%>" + SVLocalization::GetTranslation("POWER_LABEL") + "</size>");
  EXPECT_TRUE(icon.isTappable()) << "a weapon can be bought ahead";
  EXPECT_EQ(icon.checkPointPosition, 2);

  // The picture must be gone at once, before any frame runs, and the scale must be back at exactly
  // 1 when the animation has ended.
  icon.AnimateActivation(true, false);
  EXPECT_FALSE(Shown(icon, "Group/Weapon"));
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(icon.node().transform().localScale().x, 1);
}

}  // namespace
}  // namespace sv
