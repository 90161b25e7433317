/*
 * Runs single bodies, nested bodies and jointed bodies through fixed steps and frames, and
 * compares the pose in the solver with the pose of the node. A step lasts 0.02 s, while an
 * ordinary frame lasts 1/60 s, so tests that count steps use RunSteps and tests of smooth motion
 * use RunFrames. Most tests spawn from YAML, change something between steps and then check by how
 * far things moved. The expected numbers follow from plain mechanics, worked out beside the checks
 * where they are not obvious.
 */
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/interpolated.h"
#include "engine/physics/joints/distance_joint.h"
#include "engine/physics/joints/hinge_joint.h"
#include "physics_test.h"

namespace sv {

SV_COMPONENT(ContactProbe);

namespace {

using BodyTest = PhysicsTest;

// Mass 2 and radius 1 give a moment of inertia of 2 * 1 * 1 / 2 = 1, which keeps the expected
// spins simple; without gravity or angular drag nothing else changes the motion.
constexpr const char* FLOATING = "{Body: {mass: 2, gravityScale: 0, angularDrag: 0}, CircleCollider: 1}";

TEST_F(BodyTest, AForceLastsOneStepAndAnImpulseActsAtOnce) {
  Body& body = SpawnBody(FLOATING, {0, 0});
  body.AddForce({100, 0});
  body.AddTorque(50);
  // The force acts in the first of the three steps alone: 100 / 2 * 0.02 = 1 m/s, where three
  // steps of it would give 3. The torque likewise gives 50 / 1 * 0.02 = 1 radian per second, read
  // back in degrees.
  RunSteps(3);
  EXPECT_AT(body.velocity(), 1, 0, 1e-4f);
  EXPECT_NEAR(body.spin(), RAD_TO_DEG, 1e-2f);
  body.AddImpulse({0, 6});
  // No step has run since the impulse, so the 6 / 2 = 3 m/s is there at once.
  EXPECT_AT(body.velocity(), 1, 3, 1e-4f);
}

TEST_F(BodyTest, MassAndItsCentreSurviveChangesOfTypeAndCollider) {
  Body& body = SpawnBody(FLOATING, {0, 0});
  body.SetMass(8);
  body.SetCenterOfMass({0.5f, 0});
  body.SetType(BodyType::Kinematic);
  body.SetType(BodyType::Dynamic);
  body.node().RequireComponent<CircleCollider>().SetRadius(3);
  body.node().AddComponent<BoxCollider>();
  // 8 / 8 = 1 m/s holds only if the mass that was set outlived the change of type, the new radius
  // and the added collider, each of which could have had it worked out again from the shapes.
  body.AddImpulse({8, 0});
  EXPECT_AT(body.velocity(), 1, 0, 1e-4f);

  body.SetVelocity({0, 0});
  body.SetSpin(180);
  // 50 steps at 180 degrees per second are half a turn about the centre of mass at (0.5, 0), which
  // carries the body's origin from 0 to 1. About the origin itself it would have stayed at 0.
  RunSteps(50);
  EXPECT_AT(body.position(), 1, 0, 1e-2f);
}

TEST_F(BodyTest, StepsSeeTruePosesAndFramesSeeEvenMotion) {
  Body& body = SpawnBody(FLOATING, {0, 0});
  Transform& follower = Spawn("{Interpolated: {}}").transform();
  body.SetVelocity({30, 0});
  // Inside a step the node must stand at the solver's pose, not at the smoothed one that frames
  // show. The follower has no body and is moved by hand at the same speed, so Interpolated has to
  // smooth it just as the body is smoothed.
  Probe(body).onStep = [&] {
    EXPECT_EQ(body.transform().position(), body.position());
    follower.Translate({30 * STEP, 0});
  };
  // Lets the smoothing settle before the even motion is measured.
  RunFrames(3);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = body.transform().position().x;
    // Turning the node while it lags must not hold the body back.
    body.transform().Rotate(1);
    RunFrames();
    // 30 m/s over a frame of 1/60 s is 0.5 m. Unsmoothed, the node would jump by 0.6 m in frames
    // with a step and by nothing in the others.
    EXPECT_NEAR(body.transform().position().x - before, 0.5f, 1e-3f);
    EXPECT_NEAR(follower.position().x, body.transform().position().x, 1e-3f);
  }
  // One degree in each of the 20 frames: every turn made on the node has reached the body.
  EXPECT_NEAR(body.rotation(), 20, 1e-2f);

  body.transform().SetPosition({-100, 0});
  follower.SetPosition({-100, 0});
  RunFrames();
  // A node that is placed jumps there instead of gliding from its old place; the tolerance is the
  // 0.6 m that one step may add.
  EXPECT_AT(body.transform().position(), -100, 0, 0.6f);
  EXPECT_AT(follower.position(), -100, 0, 0.6f);
}

TEST_F(BodyTest, SlowMotionShortensStepsAndAPauseOrTheSwitchStopsThem) {
  Body& body = SpawnBody(FLOATING, {0, 0});
  body.SetVelocity({10, 0});
  Time::SetTimeScale(0.5f);
  RunSteps(10);
  Time::SetTimeScale(0);
  RunSteps(10);
  Time::SetTimeScale(1);
  body.SetSimulated(false);
  RunSteps(10);
  // Ten steps at half speed cover 10 * 0.1 s = 1 m, and the tolerance allows for one short step of
  // 0.1 m not yet taken. The pause and the switched-off body add nothing.
  EXPECT_AT(body.position(), 0.95f, 0, 0.06f);
  body.SetSimulated(true);
  RunSteps(10);
  // The velocity survived being switched off: ten full steps at 10 m/s add 2 m.
  EXPECT_AT(body.position(), 2.95f, 0, 0.06f);
}

TEST_F(BodyTest, ANestedBodyMovesOnItsOwnIfDynamicAndIsCarriedIfKinematic) {
  Body& parent = SpawnBody(R"(
    Body: {gravityScale: 0}
    children:
      Free: {position: [0, 5], Body: {gravityScale: 0}}
      Lance: {position: [2, 0], Body: Kinematic, BoxCollider: {}}
  )",
                           {0, 0});
  Body& free = parent.node().Find("Free")->RequireComponent<Body>();
  Body& lance = parent.node().Find("Lance")->RequireComponent<Body>();
  Body& skewered = SpawnBall({3, 0});
  // The ball has gravity and no speed of its own, so the joint alone both carries it along and
  // holds it up.
  skewered.node().AddComponent<DistanceJoint>().ConnectAt(lance, {3, 0});
  parent.SetVelocity({40, 0});
  // 25 steps at 40 m/s are 20 m. The kinematic lance keeps its local place and drags the ball from
  // 3 to 23, while the dynamic child stays where it was in the world.
  RunSteps(25);
  EXPECT_AT(free.position(), 0, 5, 1e-4f);
  EXPECT_AT(free.transform().position(), 0, 5, 1e-3f);
  EXPECT_AT(lance.transform().localPosition(), 2, 0, 1e-4f);
  EXPECT_AT(skewered.position(), 23, 0, 0.05f);

  // Moving the parent's node by hand, unlike its motion in the solver, does take the dynamic child
  // along: 5 + 10 = 15.
  parent.transform().Translate({0, 10});
  EXPECT_AT(free.position(), 0, 15, 1e-3f);
}

TEST_F(BodyTest, AStackNeitherJittersNorSinksAndFallsWhenItsFootGoes) {
  SpawnGround();
  std::vector<Body*> stack;
  // At x = 0.3 the lowest box lies across the joint between two ground edges, so the stack also
  // shows that a seam does not disturb resting bodies.
  for (int i = 0; i < 6; ++i) stack.push_back(&SpawnBox({0.3f, 0.5f + static_cast<float>(i)}));
  RunSeconds(4);
  EXPECT_AT(stack.back()->position(), 0.3f, 5.5f, 0.03f);
  EXPECT_FALSE(stack.back()->isAwake());

  // Without its shape the lowest box holds nothing up, so the others come down by one box, the top
  // one from 5.5 to about 4.5. They were asleep and have to be woken for it.
  ShapeOf(*stack.front()).SetEnabled(false);
  RunSeconds(2);
  EXPECT_LT(stack.back()->position().y, 4.8f);
}

TEST_F(BodyTest, TheShapesOfAMovingBodyTakeWhatIsDoneToItsNodesBetweenSteps) {
  // Every step the body moves its node, and leaves the arm below to be worked out when someone asks.
  Body& body = SpawnBody(
      "{Body: {gravityScale: 0}, BoxCollider: {}, children: {Arm: {position: [2, 0], BoxCollider: {size: [0.5, "
      "0.5]}}}}",
      {0, 0});
  RunSteps(3);
  body.SetVelocity({3, 0});
  RunSteps(10);
  body.node().Find("Arm")->transform().SetLocalPosition({0, 3});
  body.transform().SetLocalScale(2);
  RunSteps(1);
  const auto hit = Physics::Raycast(body.position() + Vec2(0, 20), {0, -1}, UNLIMITED, LayerMask::All());
  ASSERT_TRUE(hit);
  // The arm's centre lies 3 * 2 = 6 above the body, and its half height is 0.25 * 2 = 0.5, so the
  // ray from above meets it at 6.5.
  EXPECT_NEAR(hit->point.y, 6.5f, 0.02f) << "the arm went up, and the scale doubled its height and its size";
}

TEST_F(BodyTest, ASleepingBodyGoesWhereItsNodeIsPutAndWakesWhenHit) {
  SpawnGround();
  Body& box = SpawnBox({0, 0.5f});
  RunSeconds(2);
  ASSERT_FALSE(box.isAwake());
  const float height = box.position().y;

  box.transform().Translate({4, 0});
  RunFrames(5);
  // The height has to stay the same to 0.1 mm: being moved sideways must neither lift the box nor
  // drop it.
  EXPECT_AT(box.position(), 4, height, 1e-4f);
  EXPECT_AT(box.transform().position(), 4, height, 1e-4f);

  Body& ball = SpawnBall({1, 0.5f});
  ball.SetVelocity({20, 0});
  RunSeconds(0.5);
  EXPECT_GT(box.position().x, 4.5f);
  // The node shows a smoothed pose and trails a moving body a little, hence the loose tolerance.
  EXPECT_LT(Distance(box.transform().position(), box.position()), 0.5f);
}

// Resting bodies are left out of the passes around the steps until something wakes them; each way of waking must
// reach the node, or a body would move under a node that stays put.
TEST_F(BodyTest, ARestingBodyWakesForWhatMovesItsNodeAndForWhatBox2DWakes) {
  SpawnGround();
  Node& holder = Spawn("{}");
  Body& carried =
      Spawn("{Body: {}, BoxCollider: {}}", {.parent = &holder, .position = Vec2(-6, 0.5f)}).RequireComponent<Body>();
  Body& left = SpawnBox({0, 0.5f});
  // The anchor lies half a box to the left of the centre, at x = 0.5, where the two boxes touch.
  Body& right = SpawnBody("{Body: {}, BoxCollider: {}, HingeJoint: {anchor: [-0.5, 0]}}", {1, 0.5f});
  right.node().RequireComponent<HingeJoint>().Connect(left);
  Body& hung = SpawnBody("{Body: {}, BoxCollider: {}, DistanceJoint: {}}", {8, 3});
  Body& hook = SpawnBody("{Body: Static}", {8, 5});
  hung.node().RequireComponent<DistanceJoint>().Connect(hook);
  RunSeconds(3);
  ASSERT_FALSE(left.isAwake());
  ASSERT_FALSE(right.isAwake());
  ASSERT_FALSE(carried.isAwake());

  // The node above moves: the body is put there and falls back, and its node with it.
  holder.transform().Translate({0, 3});
  // A fall of 3 m takes about 0.8 s, which leaves time to land.
  RunSeconds(1.5);
  EXPECT_LT(carried.transform().position().y, 1) << "it fell back once woken";
  EXPECT_AT(carried.transform().position(), carried.position().x, carried.position().y, 1e-3f);

  // Pushing one of a jointed pair wakes the other through Box2D alone, and both nodes follow.
  left.AddImpulse({-8, 0});
  RunSeconds(0.5);
  // The right box started at x = 1 and was not pushed itself; the hinge has to pull it along.
  EXPECT_LT(right.position().x, 0.8f);
  EXPECT_AT(right.transform().position(), right.position().x, right.position().y, 0.1f);

  // A joint that goes wakes what hung from it.
  const Vec2 before = hung.transform().position();
  Destroy(hook.node());
  RunSeconds(0.5);
  // Half a second of free fall is about 1.2 m, so 0.5 m is passed easily once the rod no longer
  // holds.
  EXPECT_LT(hung.transform().position().y, before.y - 0.5f);
  EXPECT_AT(hung.transform().position(), hung.position().x, hung.position().y, 0.1f);

  // A collider moved below a resting body takes its new place: raised, it lets the body sink until it stands on it.
  Body& table = SpawnBody("{Body: {}, children: {Leg: {BoxCollider: {size: [0.2, 0.2]}}}}", {12, 0.1f});
  RunSeconds(2);
  ASSERT_FALSE(table.isAwake());
  table.node().Find("Leg")->transform().SetLocalPosition({0, 1});
  RunSeconds(1);
  // The leg's underside lies 1 - 0.1 = 0.9 above the body's origin, and it rests on the ground at
  // 0, so the body ends at -0.9. The body has no shape of its own that could stop it earlier.
  EXPECT_NEAR(table.position().y, -0.9f, 0.05f);
}

TEST_F(BodyTest, AHingeKeepsItsLimitsAndAWeldItsPoseAcrossBeingSwitched) {
  Body& arm =
      SpawnBody("{Body: {}, BoxCollider: {size: [2, 0.2]}, HingeJoint: {anchor: [-1, 0], limits: [-30, 45]}}", {1, 0});
  HingeJoint& hinge = arm.node().RequireComponent<HingeJoint>();
  RunSeconds(1);
  // Switching the node off and on takes the hinge out of the solver and back, after which its
  // lower limit must still hold the arm at -30.
  arm.node().SetActive(false);
  arm.node().SetActive(true);
  RunSeconds(1);
  EXPECT_NEAR(hinge.angle(), -30, 2.5f);
  hinge.SetMotor(90, 1000);
  RunSeconds(0.5);
  // 90 degrees per second for half a second turn the arm by 45, from -30 to 15, well short of the
  // upper limit.
  EXPECT_NEAR(hinge.angle(), 15, 3);

  Body& welded = SpawnBody("{Body: {}, BoxCollider: {}, WeldJoint: {}}", {10, 0});
  Joint& weld = welded.node().RequireComponent<Joint>();
  weld.SetEnabled(false);
  RunSeconds(1);
  const Vec2 fallen = welded.position();
  // The weld takes the pose that the body has when it is switched on. If it kept the old one, the
  // body would be pulled back up by more than 4 m.
  weld.SetEnabled(true);
  RunSeconds(1);
  EXPECT_LT(fallen.y, -4);
  EXPECT_AT(welded.position(), fallen.x, fallen.y, 0.02f);
}

TEST_F(BodyTest, ARodKeepsItsLengthAndLetsGoWithItsOtherEnd) {
  Body& post = SpawnBody("{Body: Static}", {0, 0});
  Body& ball = SpawnBall({3, 0});
  ball.node().AddComponent<DistanceJoint>().Connect(post);
  RunSeconds(1);
  EXPECT_NEAR(Length(ball.position()), 3, 0.02f);
  EXPECT_LT(ball.position().y, -2);
  // The rod must go with the post. Free for 2 s, the ball falls far beyond the 3 m that the rod
  // allowed.
  Destroy(post.node());
  RunSeconds(2);
  EXPECT_GT(Length(ball.position()), 10);
}

TEST_F(BodyTest, ImpossibleNumbersNeverReachTheSolver) {
  SpawnGround();
  // Stands apart from everything that is given bad numbers, and shows at the end whether any of
  // them spread through the shared world.
  Body& witness = SpawnBox({20, 0.5f});
  // Beside NaN and the limits, 3e38 is finite but overflows a float when doubled, and 1e-30
  // becomes 0 when squared, so a check for finite input alone does not catch what they lead to.
  for (const float bad : {std::nanf(""), UNLIMITED, -UNLIMITED, 3e38f, -1.0f, 0.0f, 1e-30f}) {
    Body& body = SpawnBody(R"(
      Body: {}
      BoxCollider: {}
      CircleCollider: {}
      PolygonCollider: {points: [[0, 0], [1, 0], [0.2, 0.2], [0, 1]]}
      EdgeCollider: {points: [[0, 0], [1, 0]]}
      HingeJoint: {}
    )",
                           {0, 0.5f});
    Body& other = SpawnBall({0, 1});
    DistanceJoint& rod = other.node().AddComponent<DistanceJoint>();
    HingeJoint& hinge = body.node().RequireComponent<HingeJoint>();
    std::vector<Hit> hits;
    // Each entry is one way in for the bad number. They run on the same two bodies without a
    // reset, so later ones also meet what the earlier ones left. The hinge limits turn out
    // reversed for values above -5: 0 gives a lower limit of 0 and an upper one of -5.
    const std::function<void()> abuses[] = {
        [&] { body.SetVelocity(Vec2(bad)), body.SetSpin(bad); },
        [&] { body.AddForce(Vec2(bad)), body.AddImpulse(Vec2(bad)), body.AddTorque(bad), body.AddTorqueImpulse(bad); },
        [&] { body.SetMass(bad), body.SetCenterOfMass(Vec2(bad)); },
        [&] { body.SetDrag(bad), body.SetAngularDrag(bad), body.SetGravityScale(bad), ShapeOf(body).SetFriction(bad); },
        [&] { rod.ConnectAt(body, other.position()), rod.SetDistance(bad); },
        [&] { rod.ConnectAt(other, Vec2(bad)); },
        [&] { hinge.SetMotor(bad, bad), hinge.SetLimits(Vec2(bad, -5)); },
        [&] { body.SetPosition(Vec2(bad)), body.SetRotation(bad); },
        [&] {
          body.transform().SetLocalScale({bad, 1});
        },
        [&] { body.transform().SetLocalScale(bad), other.transform().SetPose(Vec2(bad), bad); },
        [&] {
          Physics::Raycast(Vec2(bad), {0, -1}, 1, LayerMask::All()), ShapeOf(witness).ClosestPoint(Vec2(bad));
        },
        [&] {
          Physics::Raycast({0, 5}, Vec2(bad), bad, LayerMask::All());
        },
        [&] {
          Physics::CircleCast({0, 5}, bad, Vec2(bad), bad, LayerMask::All(), hits);
        }};
    for (const auto& abuse : abuses) {
      abuse();
      // Two steps take the number through the solver, so that its results are checked and not just
      // what the setters stored.
      RunSteps(2);
      ASSERT_TRUE(IsFinite(body.position()) && IsFinite(other.velocity())) << bad << " in " << &abuse - abuses;
    }
    Destroy(body.node());
    Destroy(other.node());
    RunSteps();
  }
  EXPECT_TRUE(IsFinite(witness.position()));
  EXPECT_TRUE(Logged("impossible velocity"));
}

}  // namespace
}  // namespace sv
