#include "weapons/kinds/motors/shockwave.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "weapons/kinds/motors/shockwave_weapon.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

class ShockwaveTest : public MountedWeaponFixture {
 protected:
  ShockwaveTest() : wave(dynamic_cast<ShockwaveWeapon&>(Mount(WeaponType::Shockwave))) {}

  static std::vector<Shockwave*> Rings() {
    std::vector<Shockwave*> rings;
    for (Node* child : boulder().node().children()) {
      if (auto* ring = child->GetComponent<Shockwave>()) rings.push_back(ring);
    }
    return rings;
  }

  /// A ring far from everything, so that only what a test hands it counts.
  Shockwave& LoneRing() { return Launch<Shockwave>("{from: Weapons/ShockwaveRing}", wave, {-80, 40}); }

  Destructible& PlaceBlock(const std::string& from, Vec2 at) {
    auto& block = Spawn("{from: " + from + "}", {.position = at}).RequireComponent<Destructible>();
    RunFrames(1);
    block.hp = 1e5f;
    return block;
  }

  ShockwaveWeapon& wave;
};

TEST(ShockwaveRuleTest, ThePushFallsFromFullAtTheCentreToHalfAtTheReach) {
  const std::pair<float, float> cases[] = {{0, 1}, {3, 0.75f}, {6, 0.5f}, {9, 0.5f}};
  for (const auto& [distance, falloff] : cases) EXPECT_FLOAT_EQ(Shockwave::Falloff(distance, 6), falloff) << distance;
  // On flat ground the ring's up runs along the ground; in the air it follows the flight.
  EXPECT_FLOAT_EQ(ShockwaveWeapon::RingRotation(true, {0, 1}, 12), -90);
  EXPECT_NEAR(ShockwaveWeapon::RingRotation(true, Normalized(Vec2(0.5f, 1)), 12), -116.57f, 0.01f);
  EXPECT_FLOAT_EQ(ShockwaveWeapon::RingRotation(false, {0, 1}, 12), 12);
}

// A ring grows on the boulder for its lifetime and is gone; each shot spends a charge, and each charge that comes
// back shows on the boulder.
TEST_F(ShockwaveTest, TheButtonSendsARingThatGrowsOnTheBoulderAndGoes) {
  ASSERT_TRUE(wave.canFire());
  wave.Fire();
  ASSERT_EQ(Rings().size(), 1u);
  Ref<Shockwave> ring = *Rings().front();
  EXPECT_EQ(wave.chargesLeft, 0);
  EXPECT_FLOAT_EQ(ring->force, wave.weaponUpgrade().force);
  EXPECT_FLOAT_EQ(ring->maxDistance, 1.2f * ring->maxScale);
  RunSeconds(0.2);
  EXPECT_GT(ring->transform().localScale().x, 0);
  EXPECT_LT(ring->transform().localScale().x, ring->maxScale);
  EXPECT_FLOAT_EQ(ring->transform().localPosition().x, 0);
  RunSeconds(ring->lifetime);
  EXPECT_FALSE(ring);

  wave.cooldownTimeLeft = 0.05f;
  RunSeconds(0.1);
  EXPECT_EQ(wave.chargesLeft, 1);
  EXPECT_TRUE(boulder().node().Find("ParticlesShockwaveCharge"));
}

// Each zombie and block is hit once a ring, with the ring's numbers; a block takes whole damage, untiered, and
// flies no faster than 30 m/s.
TEST_F(ShockwaveTest, ARingHitsEachThingOnceAndCapsTheThrow) {
  Shockwave& ring = LoneRing();
  ring.destructibleDamage = 12.9f;
  ring.force = 1e5f;
  Destructible& crate = PlaceBlock("World/Blocks/Crate", {20, 0.5f});
  Zombie& zombie = PlaceZombie(30);
  zombie.hp = 1e5f;
  Collider& side = crate.node().RequireComponent<Collider>();
  ring.OnEntered(side);
  ring.OnEntered(side);
  EXPECT_FLOAT_EQ(1e5f - crate.hp, 12);
  EXPECT_FLOAT_EQ(crate.thisRigid2D()->speed(), Shockwave::MAX_OBJECT_VELOCITY);

  // Every limb enters, but the zombie is hit once.
  for (Collider* limb : zombie.node().GetComponentsInChildren<Collider>()) ring.OnEntered(*limb);
  EXPECT_FLOAT_EQ(1e5f - zombie.hp, ring.damage);
  EXPECT_GT(Length(zombie.rb()->velocity()), 1);

  // A second ring hits them again.
  Shockwave& next = LoneRing();
  next.OnEntered(side);
  EXPECT_FLOAT_EQ(1e5f - crate.hp, 12 + std::trunc(next.destructibleDamage));
}

// A block immune to shockwaves is neither hurt, nor moved, nor recorded.
TEST_F(ShockwaveTest, AnImmuneBlockIsLeftAlone) {
  Shockwave& ring = LoneRing();
  Destructible& block = PlaceBlock("World/Blocks/Stone/Square, Destructible: {immunity: [Shockwave]}", {20, 0.5f});
  ring.OnEntered(block.node().RequireComponent<Collider>());
  EXPECT_FLOAT_EQ(block.hp, 1e5f);
  EXPECT_LT(block.thisRigid2D()->speed(), 0.01f);
}

}  // namespace
}  // namespace sv
