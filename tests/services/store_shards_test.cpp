/*
 * Tests buying a random bag of shards in the store, from the gem balance to the saved inventory.
 * Each test launches with a set number of gems, gives the player the Laser, opens the shards page
 * and buys. A bag costs 40 gems.
 */
#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "economy/shards/shard.h"
#include "garage/model/inventory_test.h"
#include "services/store/iap_popup.h"
#include "services/store/iap_shards_page.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

/// No real weapon takes shards, so the bag is tried on this one too.
class StoreWeaponTakingShards : public WeaponVariable {
 public:
  // More than the 10 shards that a bag gives, so the weapon can take a whole bag and still be
  // incomplete.
  int totalShardsToComplete() const override { return 12; }
};

SV_ASSET(StoreWeaponTakingShards);

class StoreShardsTest : public InventoryTest {
 protected:
  IAPShardsPage& Bag() {
    IAPPopup& store = *PopupController::instance()->iapPopup();
    store.Show();
    RunSeconds(0.5);
    return *store.node().GetComponentInChildren<IAPShardsPage>();
  }
  static int Gems() { return CoinsController::instance()->gems().Get(); }
};

TEST_F(StoreShardsTest, ABagThatDrawsNothingChargesNothingAndSaysSo) {
  // 40 gems would just pay for a bag, so it is the empty draw and not the price that prevents the
  // charge.
  LaunchGame({{"PLAYER_GEMS", 40}});
  Give(Laser);
  IAPShardsPage& bag = Bag();
  bag.BuyRandomShardPack();
  RunFrames();
  EXPECT_EQ(Gems(), 40);
  EXPECT_TRUE(PopupController::instance()->genericTextPopup()->isOpen());
  EXPECT_TRUE(inventory().shards().empty());
}

TEST_F(StoreShardsTest, ABagChargesOnceForShardsThatAreSavedAndShortOfGemsDoesNothing) {
  Content::Define("WeaponVariables/WeaponLaser",
                  "{asset: StoreWeaponTakingShards, from: Tables/Weapon, weaponType: Laser}");
  LaunchGame({{"PLAYER_GEMS", 79}});
  Give(Laser);
  IAPShardsPage& bag = Bag();
  bag.BuyRandomShardPack();
  // 79 - 40 leaves 39, one gem short of the second bag tried below.
  EXPECT_EQ(Gems(), 39);
  ASSERT_EQ(inventory().shards().size(), 1u);
  EXPECT_EQ(inventory().shards()[0]->numShards(), 10);
  EXPECT_EQ(Saved("shards"), R"([{"i":"w_1","n":10,"t":1}])");
  bag.BuyRandomShardPack();
  EXPECT_EQ(Gems(), 39);
  EXPECT_EQ(inventory().shards()[0]->numShards(), 10);
}

}  // namespace
}  // namespace sv
