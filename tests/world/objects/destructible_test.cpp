/*
 * Spawns blocks on the fixture's flat ground and checks how they take damage, break, land and
 * stack, and what the player sees and hears of it. Damage goes in through ApplyDamage, Kill or a
 * hard landing, and the results are read from the block, its sprites and colliders, the level
 * controller's tallies and the list of started sounds. Tests run a few frames after spawning so
 * that the blocks have set themselves up. The reward rule is a static function and is tested
 * without a scene.
 */
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_label.h"
#include "world/enemies/health_bar.h"
#include "world_fixture.h"

namespace sv {
namespace {

using DestructibleTest = WorldFixture;

TEST_F(DestructibleTest, CracksShowAtAQuarterOfTheHitPointsEach) {
  Destructible& block = SpawnBlock({0, 0.5f}, "Stone/Square");
  RunFrames(2);
  ASSERT_GT(block.maxDamage, 0);
  EXPECT_EQ(block.hp, block.maxDamage);
  EXPECT_FLOAT_EQ(block.damageGates[1], block.maxDamage * 0.5f);

  // A loss of 52 percent passes the gates at 25 and 50 percent but not the one at 75, so two crack
  // stages show.
  block.ApplyDamage(block.maxDamage * 0.52f);
  RunFrames(1);
  EXPECT_TRUE(block.damageStages[0]->activeSelf());
  EXPECT_TRUE(block.damageStages[1]->activeSelf());
  EXPECT_FALSE(block.damageStages[2]->activeSelf());
  // The flash ends, the cracks stay.
  RunSeconds(0.2);
  EXPECT_EQ(block.node().GetComponent<SpriteRenderer>()->flash(), Color::Clear());
  EXPECT_TRUE(block.damageStages[1]->activeSelf());
}

TEST_F(DestructibleTest, ABrokenBlockBurstsCountsOnceAndIgnoresEverythingAfter) {
  Destructible& crate = SpawnBlock({0, 0.5f});
  Destructible& stone = SpawnBlock({5, 0.5f}, "Stone/Square");
  RunFrames(2);
  // The damage dealt here is far from what gets tallied: destroyedDamage must rise by the block's
  // damageCost, however hard the blow was.
  crate.ApplyDamage(Destructible::MAX_DAMAGE);
  EXPECT_TRUE(crate.IsDead());
  EXPECT_FALSE(crate.node().GetComponent<Collider>()->enabled());
  EXPECT_FALSE(crate.node().GetComponent<SpriteRenderer>()->enabled());
  // Its pieces now lie beside it, awake.
  const Ref<Node> piece = crate.node().RequireComponent<BlockParts>().blockParts.at(0);
  EXPECT_TRUE(piece->activeInHierarchy());
  EXPECT_EQ(piece->parent(), crate.node().parent());
  crate.ApplyDamage(10);
  crate.Kill();
  EXPECT_EQ(levels().destroyedBoxes, 1);
  EXPECT_EQ(levels().destroyedDamage, crate.damageCost);

  // A second block still counts, so the guard against counting twice belongs to each block and not
  // to the level.
  stone.Kill();
  EXPECT_EQ(levels().destroyedBoxes, 2);
}

// The reward's draw reaches both ends: a chance of 0 always pays, 1 pays only on the top draw.
TEST(DestructibleRewardTest, ABreakPaysWhenTheDrawIsAtLeastTheChance) {
  struct Case {
    uint32_t bits;
    float dropChance;
    bool pays;
  };
  // As a share of the 32-bit range, 0x20000000 is 0.125 and falls short of a chance of 0.2, while
  // 0x80000000 is 0.5 and pays. 0xFFFFFEFF lies 256 below the top and must already miss a chance
  // of 1.
  const Case cases[] = {
      {0, 0, true},
      {0xFFFFFFFF, 0, true},
      {0, 0.2f, false},
      {0x20000000, 0.2f, false},
      {0x80000000, 0.2f, true},
      {0xFFFFFFFF, 1, true},
      {0xFFFFFEFF, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Destructible::RewardPays(c.bits, c.dropChance), c.pays) << std::hex << c.bits << " at " << c.dropChance;
  }
}

TEST_F(DestructibleTest, TwoBlocksBreakingTogetherMakeOneSound) {
  Spawn("from: Game/SoundManager");
  Destructible& a = SpawnBlock({0, 0.5f});
  Destructible& b = SpawnBlock({3, 0.5f});
  Destructible& c = SpawnBlock({6, 0.5f});
  RunFrames(2);
  // Throws away whatever started during set-up, so that the next count covers the two breaks
  // alone.
  Audio::TakeStarted();
  a.Kill();
  b.Kill();
  EXPECT_EQ(Audio::TakeStarted().size(), 1u);
  // Lets the shared sound's quiet time run out, so the third break is heard again.
  RunSeconds(0.25);
  c.Kill();
  EXPECT_EQ(Audio::TakeStarted().size(), 1u);
}

TEST_F(DestructibleTest, ABlockThatLandsTooHardBreaksButNotInTheAir) {
  Destructible& crate = SpawnBlock({0, 20});
  RunFrames(2);
  // A high speed alone must not break the crate: 30 sideways in free fall is harmless, and the
  // later 25 downwards breaks it when it meets the ground.
  crate.thisRigid2D()->SetVelocity({30, 0});
  RunFrames(5);
  EXPECT_FALSE(crate.IsDead());
  crate.thisRigid2D()->SetVelocity({0, -25});
  RunSeconds(1.5);
  EXPECT_TRUE(crate.IsDead());
}

TEST_F(DestructibleTest, AGentleLandingLeavesItWhole) {
  Destructible& crate = SpawnBlock({0, 1.5f});
  RunSeconds(1);
  EXPECT_FALSE(crate.IsDead());
}

TEST_F(DestructibleTest, AStackNeitherJittersNorSinks) {
  std::vector<Destructible*> stack;
  // The squares' centres are one metre apart from 0.5 to 3.5, so their top is at 4 and the beam's
  // centre rests at 4.25.
  for (int i = 0; i < 4; ++i) stack.push_back(&SpawnBlock({0, 0.5f + static_cast<float>(i)}, "Stone/Square"));
  stack.push_back(&SpawnBlock({0, 4.25f}, "Stone/Beam"));
  RunSeconds(1);
  const Vec2 top = stack.back()->BodyPosition();
  EXPECT_NEAR(top.y, 4.25, 0.05);
  RunSeconds(5);
  EXPECT_NEAR(Distance(stack.back()->BodyPosition(), top), 0, 0.01);
  EXPECT_LT(stack.back()->thisRigid2D()->speed(), 0.01);
  for (const Destructible* block : stack) EXPECT_FALSE(block->IsDead());
}

TEST_F(DestructibleTest, ABlockSwitchedOffAndOnGoesOnUpdating) {
  Destructible& block = SpawnBlock({0, 0.5f}, "Metal/Square");
  RunFrames(2);
  block.node().SetActive(false);
  RunFrames(2);
  block.node().SetActive(true);
  // Thirty percent passes the first gate. The crack appearing and the flash ending both depend on
  // the block's updates running again after it was reactivated.
  block.ApplyDamage(block.maxDamage * 0.3f);
  RunFrames(2);
  EXPECT_TRUE(block.damageStages[0]->activeSelf());
  RunSeconds(0.2);
  EXPECT_EQ(block.node().GetComponent<SpriteRenderer>()->flash(), Color::Clear());
}

TEST_F(DestructibleTest, TheHealthBarShowsWhatIsLeftAndHidesAtFullHealth) {
  Destructible& block = SpawnBlock({0, 0.5f}, "Metal/Square");
  RunFrames(2);
  struct Case {
    float left;
    float scale;
    Color colour;
  };
  // The bar is 1.35 wide at full health, so half gives 0.675 and 0.4 gives 0.54. The colour turns
  // from green to red somewhere between these two.
  for (const Case& c : {Case{0.5f, 0.675f, {0, 1, 0.159f, 1}}, Case{0.4f, 0.54f, {1, 0, 0, 1}}}) {
    // Refilled first, so that each case loses its share from full health and not from what the
    // last case left.
    block.hp = block.maxDamage;
    block.ApplyDamage(block.maxDamage * (1 - c.left));
    RunFrames(1);
    auto bars = Scenes::FindAll<DestructibleHPBar>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0]->healthBar->transform().localScale().x, c.scale, 1e-4);
    EXPECT_EQ(bars[0]->healthBar->color(), c.colour);
  }
  block.hp = block.maxDamage;
  RunFrames(1);
  EXPECT_FALSE(Scenes::FindAll<DestructibleHPBar>()[0]->healthBar->enabled());
}

// The amounts that hop up over what paid them, and the damage numbers, fit their boxes from one digit to the
// largest sum; a short one keeps its full size, and a long one grows away from the coin beside it.
TEST_F(DestructibleTest, PaidAmountsFitTheirBoxesAndKeepClearOfTheCoin) {
  for (const char* path : {"World/Coins/RewardPop", "FX/DamageFly"}) {
    // The last amount is the largest 32-bit signed integer, the widest positive sum an int can
    // hold.
    for (const std::string amount : {"5", "980", "98000", "2147483647"}) {
      Node& pop = Spawn(fmt::format("{{from: {}}}", path));
      TextBlock& text = *pop.GetComponentInChildren<TextBlock>();
      text.SetText(amount);
      EXPECT_FALSE(text.overflows()) << path << " " << amount;
      if (amount.size() < 4) EXPECT_EQ(text.layout().fontSize(), text.fontSize()) << path << " " << amount;
      if (auto* coin = pop.GetComponentInChildren<SpriteRenderer>()) {
        const WorldLabel& label = *pop.GetComponentInChildren<WorldLabel>();
        // Text bounds are in pixels around the label, so they are divided into metres before being
        // compared with the coin's world bounds.
        const float left = label.transform().position().x + text.layout().bounds().min.x / Sprite::PIXELS_PER_METRE;
        EXPECT_GT(left, coin->WorldBounds()->max.x) << amount;
      }
    }
  }
}

}  // namespace
}  // namespace sv
