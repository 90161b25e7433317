/*
 * Checks the update loop, deferred calls, the particle pool and animation events by running engine
 * frames and looking at what happened. UpdateProbe counts the calls that reach it, and AddProbe
 * puts one on a node of its own and registers it with the updater. The expected counts depend on
 * the exact number of frames run and on the time scale at that moment.
 */
#include "core/helpers/deferred_calls.h"
#include "core/pool/particle_pool.h"
#include "core/update/game_update_controller.h"
#include "engine/content/call.h"
#include "support/engine_test.h"

namespace sv {
namespace {

class UpdateProbe : public Component, public IUpdatable, public IFixedUpdatable, public IPoolResettable {
 public:
  void Start() override { ++starts; }
  void OnUpdate() override {
    ++frames;
    if (onUpdate) onUpdate();
  }
  void OnFixedUpdate() override { ++steps; }

  int starts = 0, frames = 0, steps = 0;
  // Runs inside the update pass, which lets a test change the list of updaters while it is being
  // walked.
  std::function<void()> onUpdate;
};
SV_COMPONENT(UpdateProbe);

class CoreLoopTest : public EngineTest {
 protected:
  static UpdateProbe& AddProbe() {
    auto& probe = CreateNode("Probe").AddComponent<UpdateProbe>();
    AddToUpdater(&probe);
    return probe;
  }
};

TEST_F(CoreLoopTest, ARemovalWaitsForTheNextStepAndAddingCancelsIt) {
  UpdateProbe& leaver = AddProbe();
  UpdateProbe& returner = AddProbe();
  RemoveUpdater(&leaver);
  RemoveUpdater(&returner);
  AddToUpdater(&returner);
  Time::SetTimeScale(0);
  // With the clock stopped no fixed step runs, so the removal stays pending and the leaver still
  // gets these two updates.
  RunFrames(2);
  Time::SetTimeScale(1);
  // Long enough for a fixed step, which carries out the removal before the leaver gets a step or
  // another update. The returner gets all 2 + 1 + 7 = 10 frames.
  engine->Frame(0.021);
  RunFrames(7);
  EXPECT_EQ(leaver.frames, 2);
  EXPECT_EQ(leaver.steps, 0);
  EXPECT_EQ(returner.frames, 10);
  EXPECT_GT(returner.steps, 0);
}

TEST_F(CoreLoopTest, APassSurvivesDestructionAndClearing) {
  // Destroyed while still registered, so the next pass meets an updater whose node is gone.
  Destroy(AddProbe().node());
  UpdateProbe& first = AddProbe();
  UpdateProbe& second = AddProbe();
  RunFrames(2);
  first.onUpdate = [] { GameUpdateController::Instance().ClearAllUpdaters(); };
  RunFrames(2);
  // The first probe clears the list during its third update, so the second one never gets its
  // third.
  EXPECT_EQ(first.frames, 3);
  EXPECT_EQ(second.frames, 2);
}

TEST_F(CoreLoopTest, ASceneUnloadEndsEveryRegistration) {
  Scenes::Load("Empty");
  RunFrames();
  UpdateProbe& probe = AddProbe();
  // The node outlives the load, so only the end of its registration can stop the count at 1.
  Scenes::MakePersistent(probe.node());
  Scenes::Load("Empty");
  RunFrames(3);
  EXPECT_EQ(probe.frames, 1);
}

TEST_F(CoreLoopTest, DeferredCallsKeepTheirClocksAndEndWithTheirHost) {
  UpdateProbe& host = AddProbe();
  std::string calls;
  Time::SetTimeScale(0);
  CallInFrames(host, 0, [&] { calls += "now "; });
  EXPECT_EQ(calls, "now ");
  CallInFrames(host, 1, [&] { calls += "one "; });
  CallInFrames(host, 2, [&] { calls += "two "; });
  CallInSeconds(host, 0.1f, [&] { calls += "scaled "; });
  CallInSecondsRealtime(host, 0.1f, [&] { calls += "real "; });
  RunFrames();
  EXPECT_EQ(calls, "now one ");
  // The clock is still stopped: "two" counts frames and "real" counts real time, so both arrive,
  // while "scaled" makes no progress.
  RunSeconds(1);
  // Switching the host off ends the waiting "scaled" call for good. It does not come back when the
  // host and the clock run again.
  host.node().SetActive(false);
  EXPECT_FALSE(CallInFrames(host, 0, [&] { calls += "inactive "; }).isRunning());
  host.node().SetActive(true);
  Time::SetTimeScale(1);
  RunSeconds(1);
  EXPECT_EQ(calls, "now one two real ");
}

TEST_F(CoreLoopTest, APooledObjectComesBackAndIsReused) {
  Content::Define("Test/Spark", "{DisableByTime: {time: 0.5}, DisableReturnToPool: {}, UpdateProbe: {}}");
  Node& holder = CreateNode("Holder");
  Node* spark = ParticlePool::InstantiateObject("Test/Spark", {1, 2}, 0, &holder);
  Node* other = ParticlePool::InstantiateObject("Test/Spark", {1, 2});
  EXPECT_NE(spark, other);
  RunSeconds(0.4);
  EXPECT_EQ(spark->parent(), &holder);
  // 0.4 + 0.2 seconds exceed the 0.5 of DisableByTime, so the object has left its holder for the
  // pool.
  RunSeconds(0.2);
  EXPECT_EQ(spark->parent(), &ParticlePool::Instance().node());
  EXPECT_FALSE(spark->activeSelf());

  // The pool must pass over the destroyed object and hand out the one that is left.
  Destroy(*other);
  RunFrames();
  ASSERT_EQ(ParticlePool::InstantiateParticles("Test/Spark", {3, 4}, 90), spark);
  EXPECT_EQ(spark->transform().position(), Vec2(3, 4));
  // Start runs again on reuse, so components can set themselves up afresh.
  EXPECT_EQ(spark->GetComponent<UpdateProbe>()->starts, 2);
  RunSeconds(0.4);
  // Still active after 0.4 seconds, so the timer began anew with the reuse.
  EXPECT_TRUE(spark->activeSelf());

  EXPECT_EQ(ParticlePool::InstantiateParticles("Test/Missing", {0, 0}), nullptr);
  EXPECT_TRUE(Logged("Test/Missing"));
}

TEST_F(CoreLoopTest, AnAnimationEventNamesItsHookByIndex) {
  Node& node = Spawn(R"(
    CommonAnimationMethods: {callEvents: ["^Lamp:Activate"]}
    children: {Lamp: {active: false}})");
  // The list has one entry, so index 1 is past its end and is logged.
  InvokeAction(node, "CallEvent 1");
  EXPECT_TRUE(Logged("has no event 1"));
  InvokeAction(node, "CallEvent 0");
  EXPECT_TRUE(node.child(0).activeSelf());
}

}  // namespace
}  // namespace sv
