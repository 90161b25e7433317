/*
 * Puts one hazard from the content near the real boulder and checks how the two affect each other.
 * Some tests hold the drive and wait in bounded loops until contact happens, then assert that it
 * did; others call the hazard's entry points directly to fix the exact moment. State is read from
 * both sides, since a hazard also sets flags on the boulder or its motor and has to clear them
 * when it lets go.
 */
#include "engine/animation/animator.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "run/levels/death_condition.h"
#include "world/boulder/boulder_fixture.h"
#include "world/objects/hazards/appearing_platform.h"
#include "world/objects/hazards/cannon.h"
#include "world/objects/hazards/ice_wall.h"
#include "world/objects/hazards/launch_pad.h"
#include "world/objects/hazards/trigger_event.h"

namespace sv {
namespace {

/// The real boulder on level ground, with a hazard from the content ahead of it.
class HazardTest : public BoulderFixture {
 protected:
  // The component may sit on a child of the spawned root, so the whole tree is searched. The
  // content at the path must hold a T, because the result is dereferenced unchecked.
  template <class T>
  T& Place(std::string_view path, Vec2 at) {
    return *Spawn(fmt::format("{{from: {}}}", path), {.position = at}).GetComponentInChildren<T>();
  }

  Collider& boulderCollider() { return *boulder().node().GetComponent<CircleCollider>(); }
};

TEST_F(HazardTest, AnIceWallWearsOneStepAStepHoweverManyPartsGrindIt) {
  IceWall& wall = Place<IceWall>("World/Hazards/IceWall", {30, 0});
  const float hp = wall.hp;
  // The boulder and its lance at it in the same step.
  wall.Damage();
  // The second call in the same step must cost nothing; only after a frame has run does another
  // call take a further fixedDeltaTime.
  wall.Damage();
  EXPECT_FLOAT_EQ(wall.hp, hp - Time::fixedDeltaTime());
  RunFrames(1);
  wall.Damage();
  EXPECT_FLOAT_EQ(wall.hp, hp - 2 * Time::fixedDeltaTime());
}

TEST_F(HazardTest, AnIceWallTakesItsHpInSecondsOfGrindingAndTheDriveSlipsMeanwhile) {
  IceWall& wall = Place<IceWall>("World/Hazards/IceWall", {4, 0});
  Hold(1);
  // 1.2 is the wall's untouched hp, so the exact comparison ends the loop at the first wear. The
  // frame limit turns a boulder that never arrives into a failed assertion instead of a hang.
  for (int frame = 0; frame < 120 && wall.hp == 1.2f; ++frame) RunFrames(1);
  ASSERT_LT(wall.hp, 1.2f);
  EXPECT_TRUE(motor().isBreakingIce);
  // Taken away, it stops wearing and the drive has its grip; back, it goes on where it left off.
  body().SetPosition({-10, 1.02f});
  RunSeconds(0.3);
  EXPECT_FALSE(motor().isBreakingIce);
  const float left = wall.hp;
  EXPECT_GT(left, 0.5f);
  // The drive is still held, so the boulder comes back from x = -10 to the wall at x = 4 by
  // itself.
  for (int frame = 0; frame < 480 && !wall.broke; ++frame) RunFrames(1);
  EXPECT_TRUE(wall.broke);
  EXPECT_FALSE(motor().isBreakingIce);
  RunSeconds(0.5);
  EXPECT_GT(body().position().x, 4);
}

TEST_F(HazardTest, ACannonHoldsOneBoulderAtATimeAndFiresItAlongItsMuzzle) {
  Cannon& cannon = Place<Cannon>("World/Hazards/Cannon", {6, 0});
  const auto held = Count(boulder().EventCannonHeld);
  // Set by hand to show that being caught by the cannon ends a slam.
  motor().isSlamming = true;
  Hold(1);
  for (int frame = 0; frame < 180 && !cannon.holdPlayer; ++frame) RunFrames(1);
  ASSERT_TRUE(cannon.holdPlayer);
  EXPECT_TRUE(boulder().isHeldByCannon());
  EXPECT_FALSE(motor().isSlamming);
  // Entering again while held must not raise the event a second time.
  cannon.OnEntered(boulderCollider());
  EXPECT_EQ(*held, 1);

  for (int frame = 0; frame < 180 && boulder().isHeldByCannon(); ++frame) RunFrames(1);
  ASSERT_FALSE(boulder().isHeldByCannon());
  RunFrames(1);
  const Vec2 velocity = body().velocity();
  const Vec2 muzzle = -Direction(cannon.launchAngle);
  EXPECT_GT(velocity.x, 15);
  // Comparing slopes checks the direction whatever the launch speed is. The check above keeps the
  // divisor well away from zero.
  EXPECT_NEAR(velocity.y / velocity.x, muzzle.y / muzzle.x, 0.1f);
  EXPECT_GT(boulder().cannonDamageTimeLeft, 0);
  // Cleared, it takes the next boulder that comes.
  RunSeconds(1.5);
  EXPECT_FALSE(cannon.playerRBody);
}

TEST_F(HazardTest, ABoulderThatDiesInACannonIsLetGoForAContinue) {
  Cannon& cannon = Place<Cannon>("World/Hazards/Cannon", {6, 0});
  Hold(1);
  for (int frame = 0; frame < 180 && !cannon.holdPlayer; ++frame) RunFrames(1);
  ASSERT_TRUE(cannon.holdPlayer);
  // Death must free both sides, the cannon's hold and the boulder's held state, or a continued run
  // would start stuck in the barrel.
  boulder().SetDead(false, 1, DeathCondition::Avalanche);
  RunFrames(2);
  EXPECT_FALSE(cannon.holdPlayer);
  EXPECT_FALSE(cannon.playerRBody);
  EXPECT_FALSE(boulder().isHeldByCannon());
}

TEST_F(HazardTest, ALaunchPadNeedsItsCooldownBelowZeroAndTheBoulderItself) {
  LaunchPad& pad = Place<LaunchPad>("World/Hazards/LaunchPad", {40, 0});
  Node& stranger = Spawn("{tag: Player, Body: {}, CircleCollider: {radius: 0.5}}", {.position = Vec2(60, 5)});
  // At -1 the pad is ready to fire, so only the stranger not being the boulder can stop it,
  // although it carries the Player tag and a circle collider.
  pad.launchCooldown = -1;
  pad.OnEntered(*stranger.GetComponent<Collider>());
  EXPECT_EQ(pad.launchCooldown, -1);

  // Exactly zero still counts as cooling down; -0.01 is enough to launch.
  pad.launchCooldown = 0;
  pad.LaunchObject(body());
  RunFrames(2);
  EXPECT_LT(body().velocity().y, 1);
  pad.launchCooldown = -0.01f;
  pad.LaunchObject(body());
  RunFrames(2);
  EXPECT_GT(body().velocity().y, 10);
  // The launch refills the cooldown, and the 0.1 allows for the two frames that have run since.
  EXPECT_GT(pad.launchCooldown, pad.launchCooldownMax - 0.1f);
}

/// What a trigger's calls reach, counting them.
class CallCounter : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Action("Count", [this] { ++count; });
  }
  int count = 0;
};
// Registers the type so that the test can spawn it by name from text.
SV_COMPONENT(CallCounter);

TEST_F(HazardTest, ATriggerEventRaisesOnceForEachMatchingTagOrForTheBoulderAlone) {
  Node& counter = Spawn("CallCounter: {}");
  auto& trigger = Spawn("TriggerEvent: {tags: [Zombie, Player, Zombie]}").RequireComponent<TriggerEvent>();
  trigger.onEnter.push_back({Ref<Node>(counter), "Count"});
  struct Case {
    bool boulderOnly;
    std::string tag;
    int raised;
  };
  // Zombie is listed twice and raises twice. With boulderOnly the tags no longer count, so the
  // zombie raises nothing. "Boulder" is no tag here but selects the real boulder's collider below.
  for (const Case& c : {Case{false, "Zombie", 2}, Case{false, "Hill", 0}, Case{false, "Boulder", 1},
                        Case{true, "Zombie", 0}, Case{true, "Boulder", 1}}) {
    trigger.boulderOnly = c.boulderOnly;
    counter.RequireComponent<CallCounter>().count = 0;
    Collider& other = c.tag == "Boulder"
                          ? boulderCollider()
                          : *Spawn(fmt::format("{{tag: {}, CircleCollider: {{}}}}", c.tag)).GetComponent<Collider>();
    trigger.OnEntered(other);
    EXPECT_EQ(counter.RequireComponent<CallCounter>().count, c.raised) << c.boulderOnly << " " << c.tag;
  }
}

TEST_F(HazardTest, AnAppearingPlatformHidesAtItsRangeAndSettlesOpaqueUpClose) {
  AppearingPlatform& ledge = Place<AppearingPlatform>("World/Hazards/AppearingPlatform", {0, 0});
  struct Case {
    float distance;
    float alpha;
  };
  // At the full range alpha is 0 and at half of it 0.5, but at 1.5 m it is already 1, before the
  // distance reaches zero.
  for (const Case& c : {Case{ledge.appearWithin, 0}, Case{ledge.appearWithin / 2, 0.5f}, Case{1.5f, 1}}) {
    ledge.transform().SetPosition(boulder().transform().position() + Vec2(c.distance, 0));
    RunFrames(1);
    EXPECT_NEAR(ledge.sprites[0]->color().a, c.alpha, 0.02f) << c.distance;
  }
}

}  // namespace
}  // namespace sv
