/*
 * Tests the loader that keeps owned and worn cosmetics in the COSMETICS pref, and the reskinners
 * that show them. A change goes through the loader, which saves the record and announces it; the
 * reskinners then follow within the next frames. What is loaded is repaired instead of rejected,
 * and whether an item is new is kept in memory alone. The tests also check that ids named in level
 * rewards exist.
 */
#include "economy/cosmetics/cosmetic_list.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "support/game_test.h"

namespace sv {
namespace {

class CosmeticsTest : public GameTest {
 protected:
  static CosmeticLoader& loader() { return *CosmeticLoader::instance(); }

  // The id must exist, as the item found is dereferenced. Equip does not ask for ownership, so a
  // test can wear what it never received.
  void Wear(CosmeticType type, std::string_view id) {
    loader().Equip(*loader().GetCosmeticItem(type, id));
    RunFrames();
  }
};

TEST_F(CosmeticsTest, AGiftIsSavedOnceAndIsNewUntilTheNextLaunch) {
  LaunchGame();
  int changes = 0;
  loader().EventCosmeticChange.Subscribe(&loader(), [&] { ++changes; });
  EXPECT_FALSE(loader().HasNonDefaultItems());

  loader().AddCosmetic(CosmeticType::Particles, "fire");
  // Clears the mark from the first gift, so the HasNewCosmetics check below depends on the second
  // one. Giving an owned item again marks it as new without another change event.
  loader().SetAllCosmeticsNotNew();
  loader().AddCosmetic(CosmeticType::Particles, "fire");
  // The id has to fit the type: fire is a particle and no pilot, so this is refused and raises no
  // event.
  EXPECT_FALSE(loader().AddCosmetic(CosmeticType::Pilot, "fire"));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(loader().HasNewCosmetics());
  Wear(CosmeticType::Pilot, "yeti");

  RelaunchGame();
  EXPECT_FALSE(loader().HasNewCosmetics());
  EXPECT_TRUE(loader().HasNonDefaultItems());
  // fire is listed once despite two gifts, and yeti is worn without being listed among the owned
  // pilots.
  EXPECT_EQ(Prefs::GetString("COSMETICS"),
            R"({"pilots":["default"],"pilotSkin":"yeti","particles":["default","fire"],"particleSkin":"default"})");
}

TEST_F(CosmeticsTest, ADamagedRecordKeepsWhatIsGoodAndAlwaysHasSomethingToWear) {
  const char* fresh =
      R"({"pilots":["default"],"pilotSkin":"default","particles":["default"],"particleSkin":"default"})";
  // A record cut off midway, one of the wrong shape, one with wrong types, and a mixed one. In the
  // last, 3 and ghost are dropped, ninja stays, default is added at the end, and the unknown
  // pilotSkin falls back to default.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"pilots":["default","nin)", fresh},
      {R"(["ninja"])", fresh},
      {R"({"pilots":7,"pilotSkin":[],"particleSkin":"smoke"})", fresh},
      {R"({"pilots":[3,"ghost","ninja"],"pilotSkin":"ghost","particles":["fire"],"particleSkin":"fire"})",
       R"({"pilots":["ninja","default"],"pilotSkin":"default","particles":["fire","default"],"particleSkin":"fire"})"},
  };
  for (const auto& [damaged, repaired] : cases) {
    Relaunch();
    LaunchGame({{"COSMETICS", damaged}});
    // Equipping what is already worn makes the loader write its record, which brings the repaired
    // text into the prefs.
    loader().Equip(loader().pilotSkin());
    EXPECT_EQ(Prefs::GetString("COSMETICS"), repaired) << damaged;
  }
}

TEST_F(CosmeticsTest, ThePilotChangesClothesAndOnlyGoldSparkles) {
  LaunchGame();
  Node& pilot = Spawn(R"(
PilotReskinner: {spriteRenderers: [^Helmet, ^Torso, ^Arm], images: [^Lone], sparkleParticles: ^Sparkle}
children: {Helmet: {SpriteRenderer: {}}, Torso: {SpriteRenderer: {}}, Arm: {SpriteRenderer: {}}, Lone: {Image: {}}, Sparkle: {}}
)");
  // Goes through each pilot skin there is, so one with a missing sprite shows up here by its name
  // or in the log.
  for (const PilotSkin& skin : loader().pilots->items) {
    Wear(CosmeticType::Pilot, skin.id);
    // Sprites are named by skin and part, so golden gives cosmetics/pilot/golden_arm.
    EXPECT_EQ(pilot.Find("Arm")->GetComponent<SpriteRenderer>()->sprite().name(),
              "cosmetics/pilot/" + skin.id + "_arm");
    EXPECT_EQ(pilot.Find("Sparkle")->activeSelf(), skin.id == "golden");
    EXPECT_TRUE(skin.icon() && skin.iconBG());
  }
  EXPECT_FALSE(Logged("] Could not load Sprite"));
  EXPECT_FALSE(Logged("] Could not load template"));
  // Three renderers are needed for helmet, torso and arm. A list of one image does not match, so
  // it is logged and left without a sprite.
  EXPECT_TRUE(Logged("Mismatching Sprites(3) and Images(1)."));
  EXPECT_FALSE(pilot.Find("Lone")->GetComponent<Image>()->sprite());
}

TEST_F(CosmeticsTest, ATrailPreviewComesBackWithTheNextTrail) {
  LaunchGame();
  Node& preview = Spawn("ParticleReskinner: {imageTrail: ^, particleParent: ^}\nImage: {}");
  RunFrames();
  // The reskinner switches off the very node it sits on, so it has to hear of the next trail while
  // inactive.
  EXPECT_FALSE(preview.activeSelf());
  // default comes second, so the preview goes from a trail to none and back again.
  for (const char* id : {"fire", "default", "stars", "bubbles", "lightning", "rainbow", "petals"}) {
    const bool hasTrail = id != std::string_view("default");
    Wear(CosmeticType::Particles, id);
    EXPECT_EQ(preview.activeSelf(), hasTrail) << id;
    // The flag compares as 0 or 1: a new trail replaces the one before and does not pile up beside
    // it.
    EXPECT_EQ(preview.childCount(), hasTrail) << id;
  }
}

TEST_F(CosmeticsTest, EveryCheckpointGiftExists) {
  LaunchGame();
  for (const GameLevel& level : LevelController::instance()->mainLevelSet().levels) {
    for (const CheckpointReward& reward : level.mainRewards) {
      // Type and id are checked together, so a particle's id on a pilot reward would fail.
      for (const auto& gift : reward.cosmeticRewards) EXPECT_TRUE(loader().IsValidID(gift.type, gift.id)) << gift.id;
    }
  }
}

}  // namespace
}  // namespace sv
