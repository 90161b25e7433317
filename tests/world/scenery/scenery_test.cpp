/*
 * Checks level objects that react to the boulder, to time or to a touch: proximity spawners,
 * particle sounds, a chest, buildings and the distance marker. The fixture sets up a running game
 * with flat ground and the boulder, and each test then spawns its own nodes from YAML text. A test
 * moves something by setting its position, runs a few frames so that components can respond, and
 * looks at the nodes, sounds or saved values that result. Distances are chosen so that one move
 * brings one object into reach and leaves the others out.
 */
#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/render/effects/particle_system.h"
#include "run/course/level_chest.h"
#include "support/engine_test.h"
#include "world/boulder/boulder.h"
#include "world/objects/building_manager.h"
#include "world/objects/collectible.h"

namespace sv {
namespace {

/// The real boulder, held still at a place of the test's choosing on level ground. Its engine is not listened to.
class SceneryTest : public EngineTest {
 protected:
  // The ground's surface is at y = 0 from x = -100 to 500, and 1.02 is the height at which most
  // tests put the boulder again.
  SceneryTest() {
    StateController::SetTutorialState(StateController::TutorialState::Done);
    Spawn("StateController: {enabled: false, gameState: GameRunning}");
    Spawn("CosmeticLoader: {pilots: Cosmetics/PilotSkins, particles: Cosmetics/ParticleSkins}");
    Spawn("{from: Game/SoundManager}");
    Spawn("{from: World/Ground, GroundMesh: {points: [[-100, 0], [500, 0]]}}");
    Spawn("{from: World/Boulder/Player, position: [0, 1.02]}");
    RunFrames(1);
    // A kinematic body ignores gravity and pushes, so the boulder stays where PutBoulderAt leaves
    // it while frames run.
    Boulder::Instance()->rigid2d().SetType(BodyType::Kinematic);
  }

  static void PutBoulderAt(Vec2 position) { Boulder::Instance()->rigid2d().SetPosition(position); }

  // Empties the list of started sounds, so a call reports only what began since the call before.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (const StartedSound& sound : Audio::TakeStarted()) {
      // The boulder's engine may start clips at any time, which would upset comparisons with an
      // exact list.
      if (!sound.clip.name().starts_with("engine_")) names.push_back(sound.clip.name());
    }
    return names;
  }
};

TEST_F(SceneryTest, AProximitySpawnerPlacesItsObjectOnceTheBoulderIsNearAheadOrBehind) {
  // With the boulder at x = 0 the spawners are 60, 60 and 80 m away, all beyond their 45 m.
  Node& segment = Spawn(R"(
LevelSegment: {xBounds: [-100, 100]}
children:
  Ahead: {PropInstantiator: {objectToInstantiate: World/Props/Rock, enableDistance: 45}, position: [60, 0]}
  Behind: {PropInstantiator: {objectToInstantiate: World/Props/Bush, enableDistance: 45}, position: [-60, 0]}
  Coin: {InstantiateOnNearby: {objectToInstantiate: World/Coins/Coin, enableDistance: 45}, position: [80, 1.2]}
)");
  RunFrames(2);
  EXPECT_TRUE(segment.Find("Ahead") && segment.Find("Behind")) << "more than 45 m away";

  // From x = 20 the rock's spawner is 40 m away and acts, while the coin's is still 60 m away.
  PutBoulderAt(Vec2(20, 1.02f));
  RunFrames(2);
  EXPECT_FALSE(segment.Find("Ahead"));
  EXPECT_TRUE(segment.Find("Behind")) << "80 m behind";
  EXPECT_TRUE(segment.Find("Coin"));
  const Node* rock = segment.Find("Rock");
  ASSERT_TRUE(rock) << "under the spawner's parent";
  EXPECT_EQ(rock->transform().position(), Vec2(60, 0));

  // Now the coin's spawner at x = 80 is 40 m away.
  PutBoulderAt(Vec2(40, 1.02f));
  RunFrames(2);
  // Spawner and pickup are both called Coin, so finding the name is not enough: the Collectible
  // tells them apart.
  const Node* coin = segment.Find("Coin");
  ASSERT_TRUE(coin) << "the pickup is there in its spawner's place";
  EXPECT_TRUE(coin->GetComponent<Collectible>());

  // At x = -20 the bush's spawner is 40 m away. It has been behind the boulder until now, and
  // still is.
  PutBoulderAt(Vec2(-20, 1.02f));
  RunFrames(2);
  EXPECT_FALSE(segment.Find("Behind")) << "a spawner behind the boulder acts too";
  EXPECT_TRUE(segment.Find("Bush"));
}

TEST_F(SceneryTest, AParticleSystemSoundsOnceAsItsParticlesComeAndOnceAsTheyGo) {
  Node& effect = Spawn(R"(
ParticleSystem: {sprites: [fx/dot], burst: 6, lifetime: 0.2, size: 0.2}
ParticleSoundPlayer: {birthSounds: [explosion_small], deathSounds: [balloon_pop]}
)");
  // Throws away what the setup started, so that the next list holds the birth sound alone.
  Sounds();
  RunFrames(3);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"explosion_small"});
  // Half a second outlasts the 0.2 s lifetime, so the whole burst has died by then.
  RunSeconds(0.5);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"balloon_pop"});
  // Long enough for a second burst to be born and die, so an empty list rules out both sounds.
  effect.RequireComponent<ParticleSystem>().Play();
  RunSeconds(0.5);
  EXPECT_TRUE(Sounds().empty()) << "once in its life, by default";
}

TEST_F(SceneryTest, AHiddenChestIsFoundOnceAndStaysAwayOnceClaimed) {
  LevelChest& chest =
      Spawn("{from: World/Level/Chest, position: [10, 1], LevelChest: {chestID: TEST}}").RequireComponent<LevelChest>();
  // The boulder is still at x = 0, 10 m from the chest.
  RunFrames(2);
  EXPECT_FALSE(chest.isCollected);
  PutBoulderAt(Vec2(10, 1.02f));
  RunFrames(3);
  EXPECT_TRUE(chest.isCollected);
  RunSeconds(1.2);
  EXPECT_FALSE(chest.node().activeInHierarchy()) << "it fades out";

  // The save key ends in the chestID, here TEST, which is how another chest with that ID knows of
  // the claim.
  chest.MarkCollected();
  EXPECT_EQ(SaveController::GetInt("SINGLE_CHEST_TEST"), 1);
  // It stands 20 m from the boulder, so only the saved claim, not a touch, can have put it away.
  const LevelChest& again =
      Spawn("{from: World/Level/Chest, position: [30, 1], LevelChest: {chestID: TEST}}").RequireComponent<LevelChest>();
  RunFrames(2);
  EXPECT_FALSE(again.node().activeSelf()) << "a claimed chest is not there to find";
}

TEST_F(SceneryTest, AnActivationTriggerWakesTheBuildingOfWhatEntersIt) {
  const BuildingManager& shack =
      Spawn("{from: World/Buildings/Shack, position: [40, 0]}").RequireComponent<BuildingManager>();
  const BuildingManager& house =
      Spawn("{from: World/Buildings/StoneHouse, position: [80, 0]}").RequireComponent<BuildingManager>();
  // A bare trigger circle takes the boulder's part. At x = 20 with radius 1 it is well short of
  // both buildings.
  Node& waker = Spawn("{CircleCollider: {radius: 1, trigger: true}, ActivationTrigger: {}, position: [20, 2]}");
  RunFrames(3);
  EXPECT_EQ(shack.hasBeenActivated, false) << "frozen until something reaches it";

  // The circle now covers x = 39 to 41, over the shack and 40 m short of the house.
  waker.transform().SetPosition(Vec2(40, 1));
  RunFrames(3);
  EXPECT_EQ(shack.hasBeenActivated, true);
  EXPECT_EQ(house.hasBeenActivated, false) << "only the building that it reached";
}

TEST_F(SceneryTest, TheBestDistanceMarkerStandsOnTheHillWhereverTheBoulderIs) {
  // The box is 3 high around y = 1.5, so its top is at y = 3, from x = 38 to 42.
  Spawn("{tag: Hill, layer: Hill, position: [40, 1.5], BoxCollider: {size: [4, 3]}}");
  Node& onFlat = Spawn("from: World/Level/BestScoreLine", {.position = Vec2(20, 0)});
  Node& onBox = Spawn("from: World/Level/BestScoreLine", {.position = Vec2(40, 0)});
  // The ground ends at x = 500, so nothing lies under this one.
  Node& pastTheHill = Spawn("from: World/Level/BestScoreLine", {.position = Vec2(900, 0)});
  // A height of 6 differs from the flat ground's 0 and the box's 3, so each expected height has
  // one possible source.
  PutBoulderAt({0, 6});
  RunFrames(2);
  EXPECT_NEAR(onFlat.transform().position().y, 0, 0.05);
  EXPECT_NEAR(onBox.transform().position().y, 3, 0.05);
  EXPECT_NEAR(pastTheHill.transform().position().y, 6, 0.05) << "over no hill it keeps the boulder's height";
}

}  // namespace
}  // namespace sv
