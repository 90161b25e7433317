/*
 * Runs the engine for a few frames at a time and judges its sprite, ground, line and particle
 * renderers mostly by what lands in the shared draw list. Tests spawn nodes from content text,
 * change them through their components or transforms, run at least one frame so that the change is
 * drawn, and then read the list. Since a sprite or particle is one quad of four vertices, vertex
 * counts tell how many were drawn. A node 50 units from a camera at the origin serves as out of
 * view, and the culling tests then look for the ways in which it must come back.
 */
#include "engine/render/effects/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/render/scenery/ground_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using RenderersTest = EngineTest;

// Three different sprites take turns, so one draw call at the end means that a change of sprite
// does not split the batch.
TEST_F(RenderersTest, SpritesOfSeveralAtlasesShareADrawCallAndThoseOutOfViewCostNothing) {
  Spawn("Camera: {}");
  for (int i = 0; i < 30; ++i) {
    const char* sprite = std::array{"fx/puff", "world/blocks/wood/crate", "ui/icons/coin"}[i % 3];
    // Doubled braces come out of the formatting as single ones, giving "SpriteRenderer: {sprite:
    // fx/puff}". The first 12 sprites stand at the origin, the other 18 at x = 50.
    Spawn(fmt::format("SpriteRenderer: {{sprite: {}}}", sprite), {.position = Vec2(i < 12 ? 0 : 50, 0)});
  }
  RunFrames();
  EXPECT_EQ(Rendering::drawList().drawCallCount(), 1);
  // 12 quads make 48 vertices; had the 18 distant sprites been drawn too, there would be 120.
  EXPECT_EQ(Rendering::drawList().vertices().size(), 12u * 4);
}

TEST_F(RenderersTest, ASpritesBoundsFollowItsParentItsSizeAndItsSprite) {
  Node& cart = Spawn("children:\n  Crate:\n    SpriteRenderer: {sprite: world/blocks/wood/crate}");
  auto& crate = cart.children()[0]->RequireComponent<SpriteRenderer>();
  const Rect first = crate.bounds();
  // Asked a second time with nothing changed, so that the changes below also catch bounds that
  // were kept from an earlier call.
  ASSERT_EQ(crate.bounds(), first);

  // The parent alone moves. The crate's own local position stays as it was, so its bounds have to
  // follow through the hierarchy.
  cart.transform().SetPosition({3, 0});
  EXPECT_NEAR(crate.bounds().center().x, first.center().x + 3, 1e-4);
  crate.SetSize(first.size() * 2.0f);
  EXPECT_NEAR(crate.bounds().width(), first.width() * 2, 1e-4);

  auto& puff = Spawn("SpriteRenderer: {sprite: fx/puff}").RequireComponent<SpriteRenderer>();
  // If both sprites had the same size, the comparison after the change of sprite would prove
  // nothing, so the test stops here.
  ASSERT_NE(puff.bounds().size(), first.size());
  // No size was set on this renderer, so its bounds must take on the measures of the new sprite.
  puff.SetSprite(Sprite::Find("world/blocks/wood/crate"));
  EXPECT_EQ(puff.bounds().size(), first.size());
}

TEST_F(RenderersTest, AGroupOutOfViewIsSkippedUntilAMemberMovesChangesOrJoinsIntoIt) {
  Spawn("Camera: {}");
  // A group within a group: the arm belongs to the inner one, the head to the outer. Both sprites
  // start where the root is, at x = 50.
  Node& zombie = Spawn(R"(
SortingGroup: {}
children:
  Inner:
    SortingGroup: {}
    children:
      Arm: {SpriteRenderer: {sprite: world/blocks/wood/crate}}
  Head: {SpriteRenderer: {sprite: world/blocks/wood/crate}}
)",
                       {.position = Vec2(50, 0)});
  Transform& arm = zombie.Find("Inner/Arm")->transform();
  auto& head = zombie.Find("Head")->RequireComponent<SpriteRenderer>();
  // Runs a single frame before counting, so a change has to show in the very next frame and not
  // some frames later.
  const auto quadsDrawn = [this] {
    RunFrames();
    return Rendering::drawList().vertices().size() / 4;
  };
  EXPECT_EQ(quadsDrawn(), 0u);
  // The position is in world coordinates: a local (0, 0) would leave the arm with its parent at x
  // = 50. The outer group must notice a move two levels down.
  arm.SetPosition({0, 0});
  EXPECT_EQ(quadsDrawn(), 1u) << "a member of the inner group came into view";
  arm.SetPosition({50, 0});
  EXPECT_EQ(quadsDrawn(), 0u);
  // The node stays at x = 50. Centred there, a width of 120 spans -10 to 110 and so covers the
  // camera at 0.
  head.SetSize(Vec2(120));
  EXPECT_EQ(quadsDrawn(), 1u) << "a member grew into view";
  head.SetSize(Vec2(1));
  EXPECT_EQ(quadsDrawn(), 0u);
  // Neither member is touched, but both are carried along with the root, hence two quads.
  zombie.transform().SetPosition({0, 0});
  EXPECT_EQ(quadsDrawn(), 2u) << "the group's own node came into view";
  zombie.transform().SetPosition({50, 0});
  EXPECT_EQ(quadsDrawn(), 0u);

  Node& joined = Spawn("SpriteRenderer: {sprite: world/blocks/wood/crate}", {.parent = &zombie, .position = Vec2(0)});
  EXPECT_EQ(quadsDrawn(), 1u) << "a member joined in view";
  // Takes the new member out again, so that whatever is drawn next can come only from the line.
  joined.SetActive(false);
  EXPECT_EQ(quadsDrawn(), 0u);
  // In the world's own coordinates, so in view wherever its node is.
  Spawn("LineRenderer: {points: [[-1, 0], [1, 0]], worldSpace: true, startWidth: 1, endWidth: 1}",
        {.parent = zombie.Find("Inner")});
  EXPECT_GT(quadsDrawn(), 0u) << "a member that cannot tell its bounds is always asked";
}

TEST_F(RenderersTest, ASpriteAtRestIsDrawnWheneverItsViewOrItsPlaceOrSizeBringsItIn) {
  Node& camera = Spawn("Camera: {}");
  // Across the edge of two cells.
  Node& crate = Spawn("SpriteRenderer: {sprite: world/blocks/wood/crate}", {.position = Vec2(48, 0)});
  auto& sprite = crate.RequireComponent<SpriteRenderer>();
  // As large as many views, so that it is asked each frame.
  Spawn("SpriteRenderer: {sprite: world/blocks/wood/crate, size: [400, 1]}", {.position = Vec2(0, -30)});
  const auto quadsDrawn = [this] {
    RunFrames();
    return Rendering::drawList().vertices().size() / 4;
  };
  // Moves nothing but the camera, so the sprites get no change of their own that could cause them
  // to be looked at again.
  const auto cameraAt = [&](Vec2 place) {
    camera.transform().SetPosition(place);
    return quadsDrawn();
  };
  // Frames without any change let the crate come to rest before the camera begins to move.
  RunFrames(3);
  EXPECT_EQ(cameraAt({50, 0}), 1u) << "once, though both its cells are in view";
  EXPECT_EQ(cameraAt({0, 0}), 0u);
  // The one quad here is the long sprite at y = -30; the crate at (48, 0) is out of view.
  EXPECT_EQ(cameraAt({0, -30}), 1u);
  EXPECT_EQ(cameraAt({0, 0}), 0u);

  crate.transform().SetPosition({1, 0});
  EXPECT_EQ(quadsDrawn(), 1u) << "it moved into view";
  crate.transform().SetPosition({48, 0});
  RunFrames(3);
  EXPECT_EQ(quadsDrawn(), 0u);
  sprite.SetSize(Vec2(120));
  EXPECT_EQ(quadsDrawn(), 1u) << "it grew into view";
  sprite.SetSize(Vec2(1));
  RunFrames(3);
  // Switched off while at rest, the crate must vanish from where it was resting, even with the
  // camera right on it. Switched on again, it must be found there without having moved.
  crate.SetActive(false);
  EXPECT_EQ(cameraAt({50, 0}), 0u);
  crate.SetActive(true);
  EXPECT_EQ(quadsDrawn(), 1u);
  RunFrames(3);
  EXPECT_EQ(cameraAt({0, 0}), 0u) << "it rests again where it stands";
  EXPECT_EQ(cameraAt({50, 0}), 1u);
}

TEST_F(RenderersTest, AMissingSpriteIsAContentFault) {
  expectedFaults = 1;
  Spawn("SpriteRenderer: {sprite: fx/no_such_thing}");
  EXPECT_TRUE(Logged("there is no sprite 'fx/no_such_thing'"));
}

TEST_F(RenderersTest, GroundIsSmoothButNeverOvershootsAndKeepsItsCorners) {
  // Level to x = 10, down to -10 at x = 30, level to x = 40, then up again. The point at (40, -10)
  // is given twice, which marks a corner to be kept sharp.
  const auto& ground = Spawn("GroundMesh: {points: [[0, 0], [10, 0], [30, -10], [40, -10], [40, -10], [45, -5]]}")
                           .RequireComponent<GroundMesh>();
  const std::vector<Vec2>& line = ground.outline();
  // Finds the first outline point beyond x and interpolates between it and the one before. x must
  // lie within the line: left of it there is no point before, and at its right end none beyond.
  const auto heightAt = [&](float x) {
    const auto after = std::ranges::upper_bound(line, x, {}, [](Vec2 point) { return point.x; });
    return Lerp(after[-1].y, after->y, InverseLerp(after[-1].x, after->x, x));
  };
  EXPECT_EQ(heightAt(7), 0);
  // Halfway down the slope from (10, 0) to (30, -10), rounding at both ends leaves the middle at
  // -5.
  EXPECT_NEAR(heightAt(20), -5, 0.01f);
  // From the corner at (40, -10) the line climbs 5 over 5, so one unit on it is at -9. Rounding
  // the corner would lift or lower this.
  EXPECT_NEAR(heightAt(41), -9, 0.001f);
  // Starts at 2 because a turn takes two segments, and ends past x = 40 so that the corner is not
  // held to the limit of 5 degrees. As heights may not rise on the way, a dip below -10 that comes
  // back up would fail too.
  for (size_t i = 2; line[i].x <= 40; ++i) {
    EXPECT_LE(line[i].y, line[i - 1].y);
    EXPECT_LT(std::abs(SignedAngle(line[i - 1] - line[i - 2], line[i] - line[i - 1])), 5);
  }
  EXPECT_THROW(Spawn("GroundMesh: {points: [[5, 0], [0, 0]]}").GetComponent<GroundMesh>()->Validate(), ContentError);
}

// The surface is laid along the whole line once and drawn where the view is; a new line or sprite lays it again.
TEST_F(RenderersTest, AGroundsSurfaceFollowsItsLineAndItsSprite) {
  Spawn("Camera: {}");
  // The ground is active for its own frame only, so that the list never mixes two grounds. The
  // bytes are copied because the list is filled anew by later frames, and comparing them covers
  // every field of a vertex.
  const auto drawn = [&](Node& ground) {
    ground.SetActive(true);
    RunFrames();
    ground.SetActive(false);
    const auto vertices = Rendering::drawList().vertices();
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(vertices.data()),
                                reinterpret_cast<const uint8_t*>(vertices.data() + vertices.size()));
  };
  const auto spawnGround = [&](const char* points, const char* surface) -> Node& {
    return Spawn(fmt::format("from: World/Ground\nGroundMesh: {{points: {}, surface: {}}}", points, surface));
  };
  Node& ground = spawnGround("[[-30, -2], [30, -2]]", "themes/snow/surface");
  const std::vector<uint8_t> level = drawn(ground);
  ground.GetComponent<GroundMesh>()->SetPoints({{-30, -3}, {0, -1}, {30, -3}});
  const std::vector<uint8_t> bent = drawn(ground);
  EXPECT_NE(bent, level);
  // A ground that was changed must draw exactly what a fresh one with the same line draws;
  // anything left over from the old line would differ.
  EXPECT_EQ(bent, drawn(spawnGround("[[-30, -3], [0, -1], [30, -3]]", "themes/snow/surface")));
  // All the themes' surfaces have the same measures, which a stale strip would keep.
  const auto reskin = [](Node& node) -> Node& {
    auto& mesh = *node.GetComponent<GroundMesh>();
    // Hands the current fill back in, so that the surface is the only thing that changes.
    mesh.SetSprites(mesh.fill(), Sprite::Find("ui/kit/bar_back"));
    return node;
  };
  const std::vector<uint8_t> reskinned = drawn(reskin(ground));
  EXPECT_NE(reskinned, bent);
  EXPECT_EQ(reskinned, drawn(reskin(spawnGround("[[-30, -3], [0, -1], [30, -3]]", "themes/snow/surface"))));
}

TEST_F(RenderersTest, APooledEffectBurstsOnceAndEndsWithItsLastChild) {
  // A copy of the shared random stream, taken before the effect plays. Both must still give the
  // same next number at the end, so the effect may not draw from the shared stream.
  RandomStream untouched = Random::stream();
  Node& effect = Spawn(R"(
ParticleSystem: {burst: 10, lifetime: 0.2, ending: Deactivate}
children:
  Smoke:
    ParticleSystem: {burst: 3, lifetime: 1}
)");
  auto& system = effect.RequireComponent<ParticleSystem>();
  // The second round reuses the node after it has switched itself off, as a pool would.
  for (int use = 0; use < 2; ++use) {
    effect.SetActive(true);
    system.Play();
    RunFrames(2);
    // Ten and not twenty, although the effect is both switched on and played.
    EXPECT_EQ(system.particleCount(), 10);
    RunSeconds(0.5);
    // The parent's own particles lived 0.2 s and are gone, but the smoke lasts 1 s and keeps the
    // node active. A little over 1.1 s after the start the smoke is gone too, and the node
    // switches itself off.
    EXPECT_TRUE(effect.activeSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(effect.activeSelf());
  }
  EXPECT_EQ(Random::stream().Next(), untouched.Next());
}

TEST_F(RenderersTest, ParticlesOutOfViewAreSkippedButThoseReachingIntoItAreDrawn) {
  Spawn("Camera: {}");
  // The view reaches 6 m up from the camera. The last two systems sit above that, with quads 4 m across; the last
  // one's grow to that size after a moment, and those that start out small but grow must not be passed over.
  const std::array<std::tuple<Vec2, float, const char*>, 4> systems{{{Vec2(0), 1, "1"},
                                                                     {Vec2(50, 0), 1, "1"},
                                                                     {Vec2(0, 7.5f), 4, "1"},
                                                                     {Vec2(0, 7.5f), 4, "[[0, 0.1], [0.001, 1]]"}}};
  for (const auto& [place, size, growth] : systems) {
    Spawn(fmt::format("ParticleSystem: {{burst: 5, lifetime: 9, speed: 0, gravity: 0, size: {}, sizeOverLife: {}}}",
                      size, growth),
          {.position = place});
  }
  RunFrames(2);
  // The system at x = 50 is left out; the other three give 5 quads each, 60 vertices. At y = 7.5 a
  // quad 4 m across reaches down to 5.5, below the edge at 6.
  EXPECT_EQ(Rendering::drawList().vertices().size(), 3u * 5 * 4);
}

TEST_F(RenderersTest, ALoopKeepsItsRateUntilEmissionIsOff) {
  auto& system = Spawn("ParticleSystem: {rate: 30, lifetime: 9, looping: true}").RequireComponent<ParticleSystem>();
  RunSeconds(1);
  // 30 a second for one second. With a lifetime of 9 s none has died yet, so the count shows the
  // rate.
  EXPECT_NEAR(system.particleCount(), 30, 1);
  system.SetEmitting(false);
  system.Clear();
  // Particles asked for directly still appear with emission off, and a second later the rate has
  // added none.
  system.Emit(4);
  RunSeconds(1);
  EXPECT_EQ(system.particleCount(), 4);
}

}  // namespace
}  // namespace sv
