/*
 * Spawns towers and loose crates from content and drives them through BuildingManager to check
 * when a building is frozen, when it wakes and which blocks get welded. The first hit on a block
 * is what turns the bodies from kinematic to dynamic and sets hasBeenActivated. Random weld joints
 * are counted and named through the node tree, so the tests check limits and pairs rather than an
 * exact layout.
 */
#include "engine/physics/joints/weld_joint.h"
#include "world/objects/building_manager.h"
#include "world_fixture.h"

namespace sv {
namespace {

using BuildingTest = WorldFixture;

TEST_F(BuildingTest, StandsFrozenAsAuthoredUntilABlockIsHitThenAllOfItWakesOnce) {
  Node& root = Spawn("from: World/Buildings/WoodTower");
  auto& building = root.RequireComponent<BuildingManager>();
  RunFrames(1);
  const auto blocks = root.GetComponentsInChildren<Destructible>();
  ASSERT_EQ(blocks.size(), 7u);
  const Vec2 roof = blocks.back()->BodyPosition();
  // The roof must match exactly after two seconds, with no tolerance, because a kinematic body is
  // not moved by gravity.
  RunSeconds(2);
  EXPECT_EQ(blocks.back()->BodyPosition(), roof);
  EXPECT_EQ(building.hasBeenActivated, false);
  for (Zombie* zombie : root.GetComponentsInChildren<Zombie>()) EXPECT_EQ(zombie->rb()->type(), BodyType::Kinematic);

  blocks[0]->ApplyDamage(1);
  EXPECT_EQ(building.hasBeenActivated, true);
  for (Destructible* block : blocks) EXPECT_EQ(block->thisRigid2D()->type(), BodyType::Dynamic);
  for (Zombie* zombie : root.GetComponentsInChildren<Zombie>()) EXPECT_EQ(zombie->rb()->type(), BodyType::Dynamic);
  const size_t joints = root.GetComponentsInChildren<WeldJoint>().size();
  // Seven blocks allow at most 14 joints, and activating a second time must not add more.
  EXPECT_LE(joints, 2 * blocks.size());
  building.ActivateChildren(true);
  EXPECT_EQ(root.GetComponentsInChildren<WeldJoint>().size(), joints);

  // The roof falls once the storey below it is gone.
  for (size_t i = 0; i + 1 < blocks.size(); ++i) blocks[i]->Kill();
  for (size_t i = 0; i + 1 < blocks.size(); ++i) EXPECT_TRUE(blocks[i]->jointReferences.empty());
  RunSeconds(2);
  EXPECT_LT(blocks.back()->BodyPosition().y, roof.y - 2);
}

TEST_F(BuildingTest, JointsOnlyBridgeSmallGapsBetweenBlocksThatAllowThem) {
  Node& root = Spawn(R"(BuildingManager: {}
children:
  Near1: {from: World/Blocks/Crate, position: [0, 0.5]}
  Near2: {from: World/Blocks/Crate, position: [2.45, 0.5]}
  Far: {from: World/Blocks/Crate, position: [9, 0.5]}
  Loner: {from: World/Blocks/Crate, position: [1.25, 2.5], Destructible: {allowBuildingJoints: false}})");
  auto& building = root.RequireComponent<BuildingManager>();
  // Joint creation is random, so it is repeated 20 times to give a wrong pair a chance to appear.
  // Loner's centre is about 2.36 from Near1, nearer than the 2.45 between the Near pair, so its
  // flag is what has to keep it out.
  for (int attempt = 0; attempt < 20; ++attempt) building.CreateRandomJoints();
  for (const WeldJoint* joint : root.GetComponentsInChildren<WeldJoint>()) {
    const std::string& own = joint->node().name();
    const std::string& other = joint->connectedBody()->node().name();
    EXPECT_TRUE((own == "Near1" && other == "Near2") || (own == "Near2" && other == "Near1")) << own << other;
  }
  EXPECT_FALSE(root.GetComponentsInChildren<WeldJoint>().empty());
}

TEST_F(BuildingTest, AnEmptyBuildingWakesAndTheSpawnerPlacesOneFromItsLibrary) {
  auto& empty = Spawn("BuildingManager: {}").RequireComponent<BuildingManager>();
  empty.ActivateChildren(true);
  EXPECT_EQ(empty.hasBeenActivated, true);

  Node& spawner = Spawn("from: World/Buildings/Spawner", {.position = Vec2(20, 0)});
  // The Ref reads as empty once its node is destroyed, which the plain reference could not show.
  const Ref<Node> placeholder = spawner;
  Node* building = spawner.RequireComponent<BuildingSpawner>().InstantiateObject(nullptr);
  ASSERT_TRUE(building);
  EXPECT_EQ(building->transform().position(), Vec2(20, 0));
  RunFrames(1);
  EXPECT_FALSE(placeholder);
  EXPECT_EQ(building->RequireComponent<BuildingManager>().hasBeenActivated, false);

  Node& bare = Spawn("BuildingSpawner: {}");
  EXPECT_FALSE(bare.RequireComponent<BuildingSpawner>().InstantiateObject(nullptr));
}

}  // namespace
}  // namespace sv
