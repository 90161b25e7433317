/*
 * Checks when contacts begin, last and end, what a handler may do while it is being called, and
 * what the queries find. ContactProbe counts the callbacks that reach a body's node, and tests
 * hang handlers on it that change the scene in the middle of a step. Several tests wait until
 * bodies are asleep before they change something, because a sleeping body has to be told of the
 * change. The query tests run no steps at all, so that placements still unknown to a step are
 * seen.
 */
#include "engine/physics/joints/distance_joint.h"
#include "physics_test.h"

namespace sv {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, ABallMeetsTheGroundOnceHoweverItRollsOrIsRebuilt) {
  SpawnGround();
  Body& ball = SpawnBall({-2, 1.5f});
  ContactProbe& probe = Probe(ball);
  probe.onTouched = [&](const Contact& contact) {
    EXPECT_EQ(contact.own.body(), &ball);
    EXPECT_AT(contact.point, ball.position().x, 0, 0.05f);
    EXPECT_AT(contact.normal, 0, 1, 1e-3f);
    // The velocity is that of the ground as seen from the ball, hence the reversed signs. A fall
    // of 1 m ends at the square root of 2 * 9.81 * 1, about 4.4 m/s.
    EXPECT_AT(contact.relativeVelocity, -4, 4.4f, 0.2f);
  };
  // Rebuilds the shape before every step. The touch must carry over to the new shape, or each step
  // would report an end and a new beginning.
  probe.onStep = [&] {
    ShapeOf(ball).SetEnabled(false);
    ShapeOf(ball).SetEnabled(true);
  };
  ball.SetVelocity({4, 0});
  RunSteps(125);
  EXPECT_GT(ball.position().x, 4);
  EXPECT_EQ(probe.begun, 1);
  // The ball lands after about 0.45 s, or 23 steps, which leaves 125 - 23 = 102 steps of touching.
  // On the way it crosses several ground edges, and still begins once.
  EXPECT_NEAR(probe.lasted, 102, 2);
  EXPECT_EQ(probe.ended, 0);

  ball.AddImpulse({0, 10});
  RunSteps(5);
  EXPECT_EQ(probe.ended, 1);
}

TEST_F(ContactTest, FrictionChangesOnALiveContact) {
  SpawnGround();
  Body& box = SpawnBox({-30, 0.51f});
  box.SetVelocity({10, 0});
  RunSteps(25);
  const float slowed = box.velocity().x;
  // The box does not leave the ground, so the new friction has to reach a contact that already
  // exists. From here on the speed must stay what it was.
  ShapeOf(box).SetFriction(0);
  RunSteps(25);
  EXPECT_LT(slowed, 9);
  EXPECT_NEAR(box.velocity().x, slowed, 0.01f);
}

TEST_F(ContactTest, AGrowingTriggerEntersSleepersAndKinematicBodiesOnceAndTellsItsBody) {
  SpawnGround();
  Body& sleeper = SpawnBox({3, 0.51f});
  Body& frozen = SpawnBody("{Body: Kinematic, BoxCollider: {}}", {-3, 5});
  // Keeps the ground out of the count: the wave on layer Decor would otherwise enter it too.
  Physics::SetLayersCollide(Layer::Named("Hill"), Layer::Named("Decor"), false);
  Body& ring = SpawnBody(R"(
    Body: Kinematic
    children: {Wave: {layer: Decor, scale: 0, CircleCollider: {radius: 1, trigger: true}}}
  )",
                         {0, 2});
  RunSeconds(1);
  ASSERT_FALSE(sleeper.isAwake());

  // The probe is on the ring, while the trigger is on its child: callbacks go to the node of the
  // body that owns the shape.
  ContactProbe &onRing = Probe(ring), &onSleeper = Probe(sleeper), &onFrozen = Probe(frozen);
  onRing.onStep = [&] {
    // From scale 0, where it touches nothing, the radius grows by 0.2 m a step. The nearest corner
    // of the frozen box is about 3.5 m away, so it is entered near step 18 and stays inside for
    // some 22 of the 40 steps.
    ring.node().child(0).transform().SetLocalScale(ring.node().child(0).transform().scale() + 0.2f);
  };
  RunSteps(40);
  EXPECT_EQ(onRing.begun, 2);
  EXPECT_EQ(onSleeper.begun, 1);
  EXPECT_EQ(onFrozen.begun, 1);
  EXPECT_GT(onFrozen.lasted, 15);
  // A trigger reports a sleeper without waking it.
  EXPECT_FALSE(sleeper.isAwake());

  ring.node().SetActive(false);
  RunSteps();
  EXPECT_EQ(onFrozen.ended, 1);
}

TEST_F(ContactTest, EverySwitchReachesWhatIsAlreadyAtRest) {
  const Layer hillOnly = Layer::Named("HillOnly");
  // Each entry takes the support from under a sleeping box in another way. The last one stops the
  // default layer from colliding with itself for the rest of the test, so an entry after it would
  // find no box resting on its shelf.
  const std::function<void(Body&, Body&)> ways[] = {
      [&](Body& top, Body&) { top.node().SetLayer(hillOnly); },
      [&](Body&, Body& shelf) { ShapeOf(shelf).SetTrigger(true); },
      [&](Body&, Body& shelf) { shelf.SetSimulated(false); },
      [&](Body&, Body& shelf) {
        shelf.transform().Translate({3, 0});
      },
      [&](Body&, Body& shelf) { Destroy(shelf.node()); },
      [&](Body&, Body&) { Physics::SetLayersCollide(Layer(), Layer(), false); }};
  SpawnGround();
  for (const auto& letFall : ways) {
    // Six metres apart, so that neither a shelf moved aside nor a box already fallen gets in the
    // way of the next case.
    const float x = static_cast<float>(&letFall - ways) * 6;
    Body& shelf = SpawnBody("{Body: Kinematic, BoxCollider: {}}", {x, 3});
    Body& top = SpawnBox({x, 4.02f});
    RunSeconds(1);
    ASSERT_FALSE(top.isAwake());
    letFall(top, shelf);
    RunSeconds(1.5);
    // The box has to come to rest on the ground, at half its height, and so has lost the shelf but
    // not the ground.
    EXPECT_AT(top.position(), x, 0.5f, 0.05f);
  }
}

TEST_F(ContactTest, LimbsOfOneRagdollPassThroughEachOtherButNotThroughAnother) {
  const std::string doll = R"(
    Body: {gravityScale: 0, selfCollision: false}
    children:
      A: {Body: {gravityScale: 0}, BoxCollider: {}, ContactProbe: {}}
      B: {position: [0.2, 0], Body: {gravityScale: 0}, BoxCollider: {}}
  )";
  const ContactProbe& probe = SpawnBody(doll, {0, 0}).node().child(0).RequireComponent<ContactProbe>();
  RunSteps(2);
  // A and B overlap by 0.8 m and would touch at once if the parent's selfCollision setting did not
  // cover its nested bodies.
  EXPECT_EQ(probe.begun, 0);
  SpawnBody(doll, {0, 0.9f});
  RunSteps();
  // The second doll lies 0.9 higher, so boxes of height 1 overlap by 0.1, and A meets both A and B
  // of the other doll.
  EXPECT_EQ(probe.begun, 2);
}

TEST_F(ContactTest, AHandlerMayJoinSwitchOffAndDestroy) {
  const std::function<void(Body&, const Contact&)> handlers[] = {
      [](Body& ball, const Contact& contact) {
        contact.other.node().AddComponent<DistanceJoint>().ConnectAt(ball, contact.point);
        contact.other.body()->SetSimulated(false);
      },
      [](Body&, const Contact& contact) { contact.other.node().SetActive(false); },
      [](Body& ball, const Contact& contact) { contact.other.node().SetParent(&ball.node()); },
      [](Body&, const Contact& contact) { Destroy(*contact.other.body()); },
      [](Body& ball, const Contact&) { ball.SetEnabled(false); },
      [](Body& ball, const Contact&) { Destroy(ball.node()); },
      [](Body&, const Contact&) { Scenes::Load("Empty"); }};
  for (const auto& handler : handlers) {
    SpawnGround();
    // Two boxes, with the ball at the height of their seam, so that it can hit both in one step
    // and a second callback may follow what the first handler did.
    for (const float y : {0.5f, 1.5f}) SpawnBox({2, y});
    Body& ball = SpawnBall({0, 1});
    int calls = 0;
    Probe(ball).onTouched = [&](const Contact& contact) {
      // The ground has no body, and the handlers use the other side's body, so touches with it are
      // passed over.
      if (!contact.other.body()) return;
      ++calls;
      handler(ball, contact);
    };
    ball.SetVelocity({20, 0});
    RunSeconds(0.5);
    // Clears the scene for the next handler. From here on the ball must not be used, as some
    // handlers have destroyed it.
    Scenes::Load("Empty");
    RunFrames(3);
    EXPECT_GT(calls, 0) << &handler - handlers;
  }
}

TEST_F(ContactTest, QueriesSeeWhatWasJustPlacedAndChooseByLayer) {
  const LayerMask hill = Layer::Named("Hill");
  SpawnGround().transform().SetPosition({0, -900});
  Body& box = SpawnBox({0, 0});
  box.transform().SetLocalScale(2);

  // The box stands in the way at x = 0.5, but is not on the layer asked for.
  const auto far = Physics::Raycast({0.5f, 5}, {0, -1}, UNLIMITED, hill);
  ASSERT_TRUE(far);
  EXPECT_AT(far->point, 0.5f, -900, 0.01f);
  EXPECT_AT(far->normal, 0, 1, 1e-4f);
  // The distance is in metres whatever the length of the direction: from 5 down to the top of the
  // doubled box at 1 is 4.
  EXPECT_NEAR(Physics::Raycast({0, 5}, {0, -3}, 10, LayerMask::All())->distance, 4, 0.01f);
  EXPECT_FALSE(Physics::Raycast({0, 5}, {0, -1}, 3.9f, LayerMask::All()));

  std::vector<Hit> hits;
  Physics::OverlapCircle({1.5f, -899}, 2, LayerMask::All(), hits);
  // The circle reaches several edges of the ground, yet a collider gives one hit, at its point
  // nearest to the centre.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_AT(hits[0].point, 1.5f, -900, 0.01f);
  Physics::OverlapCircle({1.8f, 1.8f}, 1, LayerMask::All(), hits);
  // The corner at (1, 1) is 1.13 from the centre, so the circle misses it although its bounding
  // square overlaps the box.
  EXPECT_TRUE(hits.empty());
  Physics::CircleCast({1.6f, 5}, 1, {0, -1}, UNLIMITED, LayerMask::All(), hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_AT(hits[0].point, 1, 1, 0.02f);
  // The circle meets the corner with its centre 0.6 to the side and so 0.8 above it, at y = 1.8: 5
  // - 1.8 = 3.2. The hit on the box comes before the one on the ground, nearest first.
  EXPECT_NEAR(hits[0].distance, 3.2f, 0.02f);

  EXPECT_AT(box.ClosestPoint({5, 0.3f}), 1, 0.3f, 0.01f);
  EXPECT_AT(ShapeOf(box).bounds().max, 1, 1, 0.02f);
}

TEST_F(ContactTest, AConcavePolygonIsHollowEvenWhenMirrored) {
  Collider& cup = Spawn(R"(
    scale: [-1, 1]
    PolygonCollider: {points: [[-2, 0], [-2, 3], [-1, 3], [-1, 1], [0, 1], [1, 1], [1, 2], [2, 2], [2, 0]]}
  )")
                      .RequireComponent<Collider>();
  // Mirrored, the arm of height 3 stands on the right and the arm of height 2 on the left, so y =
  // 2.5 is inside on one side and outside on the other. The mirroring also reverses the order in
  // which the points go round.
  EXPECT_TRUE(cup.Contains({1.5f, 2.5f}));
  EXPECT_FALSE(cup.Contains({-1.5f, 2.5f}));
  EXPECT_FALSE(cup.Contains({0, 1.5f}));
  Body& ball = SpawnBall({0.2f, 5});
  const ContactProbe& probe = Probe(ball);
  RunSeconds(2);
  // The ball passes between the arms and rests on the inner floor: 1 + 0.5 = 1.5.
  EXPECT_NEAR(ball.position().y, 1.5f, 0.03f);
  EXPECT_EQ(probe.begun, 1);
}

}  // namespace
}  // namespace sv
