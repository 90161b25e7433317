/*
 * Checks how stacks of shards are added, removed, saved and drawn at random. The first two tests
 * use the weapons as they are, where a draw finds nothing to give. The third makes three kinds
 * take shards before the launch, so that its draws have something to hand out. Stacks are compared
 * as text, which covers ids, counts and order in one go.
 */
#include "economy/shards/shard_helper.h"
#include "economy/shards/weapon_shard.h"
#include "economy/shards/weapons_taking_shards.h"
#include "garage/model/inventory_test.h"

namespace sv {
namespace {

class ShardsTest : public InventoryTest {
 protected:
  static std::shared_ptr<Shard> Stack(WeaponType type, int count) { return std::make_shared<WeaponShard>(type, count); }

  static std::string Describe(const Inventory::Shards& stacks) {
    std::string text;
    for (const auto& stack : stacks) text += fmt::format("{}x{} ", stack->shardID(), stack->numShards());
    return text;
  }
};

TEST_F(ShardsTest, EveryChangeOfAStackIsSaved) {
  LaunchGame();
  const auto laser = WeaponController::GetWeapon(Laser);
  inventory().AddToInventory({Stack(Laser, 600), Stack(Rocket, 2), Stack(Laser, 100)});
  inventory().RemoveNumShards(*laser, 200);
  // Taking 5 from a stack of 2 drops it from the save instead of leaving a negative count. The
  // laser ends at 600 + 100 - 200 - 100 = 400.
  inventory().RemoveNumShards(*WeaponController::GetWeapon(Rocket), 5);
  inventory().RemoveNumShards(*laser, 100);
  EXPECT_EQ(Saved("shards"), R"([{"i":"w_1","n":400,"t":1}])");
  // The saved 400 and two stacks of 300 make 1000 lasers, listed once though two stacks add to
  // them; 999 rockets are not enough.
  EXPECT_EQ(inventory().GetShardablesUnlockedOnAdd({Stack(Laser, 300), Stack(Rocket, 999), Stack(Laser, 300)}),
            std::vector<std::shared_ptr<IShardable>>{laser});
}

TEST_F(ShardsTest, NoRealWeaponTakesShards) {
  LaunchGame();
  const auto laser = Give(Laser)->weaponVariable();
  EXPECT_TRUE(ShardHelper::GetRandomShards(5, 1000, true).empty());
  EXPECT_TRUE(Logged("no more shards to give: 0/5"));
  EXPECT_EQ(ShardHelper::GetWeaponShard(laser.get(), 5)->numShards(), 0);
  EXPECT_EQ(ShardHelper::GetNumShardsAvailable(), 0);
}

TEST_F(ShardsTest, ADrawKeepsToItsNumberOfKindsAndToWhatOwnedWeaponsCanTake) {
  LetWeaponsTakeShards({"Laser", "Rocket", "Slam"});
  LaunchGame();
  Give(Laser);
  inventory().AddToInventory(Stack(Laser, 10), true);
  // Of 12 shards the laser holds 10, so a draw of 5 stops after 2. Rocket and Slam are not owned
  // and get none.
  EXPECT_EQ(Describe(ShardHelper::GetRandomShards(5, 9, false)), "w_1x1 w_1x1 ");
  EXPECT_EQ(ShardHelper::GetWeaponShard(WeaponController::GetWeapon(Laser).get(), 5)->numShards(), 2);

  Give(Rocket);
  const Inventory::Shards none;
  // Against an empty inventory the 10 laser shards held do not count, so either kind has room for
  // 12. With one kind allowed, a draw of 20 ends there.
  const std::string oneKind = Describe(ShardHelper::GetRandomShards(20, 1, true, &none));
  EXPECT_TRUE(oneKind == "w_1x12 " || oneKind == "w_6x12 ") << oneKind;
  EXPECT_EQ(Describe(ShardHelper::GroupShards({Stack(Slam, 1), Stack(Laser, 1), Stack(Slam, 1)})), "w_22x2 w_1x1 ");
}

}  // namespace
}  // namespace sv
