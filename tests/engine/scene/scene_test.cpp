/*
 * Checks the life of nodes and components, scene loading, time, transforms, events, routines and
 * tasks. Most tests attach a component that writes its callbacks into one shared diary, run some
 * frames, and compare the diary as a single string, which pins both what was called and in what
 * order. Reading the diary empties it, so each comparison covers only what happened since the last
 * one. The coroutines further down are small scripts whose counters show how far they got.
 */
#include "engine/base/strings.h"
#include "engine/scene/task.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using Diary = std::vector<std::string>;

/// Notes its callbacks, and does what the test asks in `Update`.
struct Diarist : Component {
  // The diary is shared by all Diarists, so entries such as "A.create" keep the order of calls
  // across nodes.
  void Note(std::string_view what) { Global<Diary>().push_back(fmt::format("{}.{}", node().name(), what)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  // Counted rather than noted, as fixed steps would flood the diary.
  void FixedUpdate() override { ++steps; }
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::function<void()> onUpdate;
  int steps = 0;
};
SV_COMPONENT(Diarist);

class SceneTest : public EngineTest {
 protected:
  // Swaps in an empty diary, so that a later check does not see these entries again.
  static std::string TakeDiary() { return Join(std::exchange(Global<Diary>(), {}), " "); }
  static Diarist& Add(std::string name, Node* parent = nullptr) {
    return CreateNode(std::move(name), parent).AddComponent<Diarist>();
  }
};

TEST_F(SceneTest, ComponentsWakeAtTheirFirstActivationAndStartOnlyWhileEnabled) {
  Node& root = Spawn("{name: A, Diarist: , children: {B: {active: false, Diarist: }, C: {Diarist: {enabled: false}}}}");
  // B is inactive and notes nothing at all. C's node is active but its component is disabled, so
  // it is created and not enabled. Starting waits for a frame.
  EXPECT_EQ(TakeDiary(), "A.create A.enable C.create");
  RunFrames();
  EXPECT_EQ(TakeDiary(), "A.start");
  root.Find("C")->RequireComponent<Diarist>().SetEnabled(true);
  RunFrames();
  EXPECT_EQ(TakeDiary(), "C.enable C.start");
  Destroy(root);
  RunFrames();
  // Everything is disabled before anything is destroyed. B never woke, so it has no farewell
  // either.
  EXPECT_EQ(TakeDiary(), "A.disable C.disable A.destroy C.destroy");
}

TEST_F(SceneTest, ACallbackMayDestroyItselfItsParentOrTheScene) {
  Content::Define("Scenes/Other", "children: {Fresh: {Diarist: }}");
  // Some endings destroy the same thing twice or a parent before its child; repeated requests must
  // still lead to one disable and one destroy.
  const std::function<void(Diarist&)> endings[] = {
      [](Diarist& self) { Destroy(self); },
      [](Diarist& self) { Destroy(self.node()), Destroy(self.node()); },
      [](Diarist& self) { Destroy(*self.node().parent()), Destroy(self.node()), Destroy(self); },
      [](Diarist&) { Scenes::Load("Other"); },
  };
  for (const auto& ending : endings) {
    const Ref<Diarist> victim = Add("Victim", &CreateNode("Parent"));
    victim->onUpdate = [&] {
      ending(*victim);
      // Runs after the ending has asked for destruction: the object has to last until its callback
      // returns, which is why this note comes before the disable.
      victim->Note("carries on");
    };
    RunFrames();
    // The reference turns false by itself once its target is gone.
    EXPECT_FALSE(victim);
    EXPECT_TRUE(Contains(TakeDiary(), "Victim.carries on Victim.disable Victim.destroy"));
  }
}

TEST_F(SceneTest, AFaultIsCountedWithItsPathAndTheNextCallbackRuns) {
  bool hasRun = false;
  // Using an empty reference raises the fault inside this callback. The other node's Update must
  // run all the same.
  Add("Bad", &CreateNode("Top")).onUpdate = [] { Ref<Node>()->name(); };
  Add("Good").onUpdate = [&] { hasRun = true; };
  RunFrames();
  EXPECT_TRUE(hasRun);
  EXPECT_TRUE(Logged("Top/Bad (Diarist)"));
  expectedFaults = 1;
}

TEST_F(SceneTest, ALoadKeepsPersistentNodesAndAnnouncesTheUnloadBeforeTheNextSceneWakes) {
  Content::Define("Scenes/Other", "children: {Fresh: {Diarist: }}");
  Diarist& keeper = Add("Keeper");
  Scenes::MakePersistent(keeper.node());
  Scenes::unloaded().Subscribe(&keeper, [&] { keeper.Note("unloaded"); });
  Scenes::Load("Other");
  RunFrames(2);
  // Throws away the notes of the first load; its Fresh is now in place as the scene to be
  // unloaded.
  TakeDiary();

  const auto load = Scenes::LoadAsync("Other");
  // Holds the loaded scene back at READY, however many frames pass, until activation is allowed.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_EQ(load->progress, SceneLoad::READY);
  load->allowActivation = true;
  RunFrames();
  // The first Fresh belongs to the old scene and the second to the new one. Keeper notes nothing
  // but the unloading, so it was neither disabled nor destroyed.
  EXPECT_EQ(TakeDiary(), "Fresh.disable Fresh.destroy Keeper.unloaded Fresh.create Fresh.enable");
}

TEST_F(SceneTest, StepsKeepTheirPaceInSlowMotionAndStopWithTime) {
  Diarist& diarist = Add("A");
  Time::SetTimeScale(0.5f);
  RunSeconds(1);
  // One second at half speed is 0.5 s of game time, which holds 50 steps of 0.01 s.
  EXPECT_NEAR(diarist.steps, 50, 1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
  Time::SetTimeScale(0);
  diarist.steps = 0;
  RunSeconds(1);
  EXPECT_EQ(diarist.steps, 0);
  // Still the 0.5 s from the first half: the stopped second added nothing.
  EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  Node& parent = Spawn("{position: [3, 1], rotation: 90, scale: 2}");
  Node& child = Spawn("{position: [3, 5], rotation: 10}");
  child.SetParent(&parent);
  // The child is (0, 4) away from the parent. Turned back by 90 degrees that is (4, 0), and
  // divided by the scale of 2 it is (2, 0).
  EXPECT_NEAR(Distance(child.transform().localPosition(), {2, 0}), 0, 1e-5f);
  EXPECT_FLOAT_EQ(child.transform().rotation(), 10);
  parent.transform().Translate({1, 0});
  EXPECT_NEAR(Distance(child.transform().position(), {4, 5}), 0, 1e-5f);
}

TEST_F(SceneTest, ASavedPoseComesBackAsSetPoseGivesItOnlyWhileWhatItRestsOnStays) {
  // Turned, stretched unevenly and mirrored, so the world pose cannot be had by simply adding up
  // positions and angles.
  Node& parent = Spawn("{position: [3, 1], rotation: 30, scale: [2, -1]}");
  Node& node = Spawn("{}");
  node.SetParent(&parent);
  Node& below = Spawn("{position: [1, 1]}");
  // Keeps its local offset and so moves with the node, which shows whether a restored pose reaches
  // the children.
  below.SetParent(&node, Keep::Local);
  Transform& place = node.transform();
  place.SetPose({5, 2}, 40);
  Transform::Snapshot snapshot;
  place.Save(snapshot);
  const Affine saved = place.matrix();
  const Vec2 belowSaved = below.transform().position();

  place.SetPose({-7, 4}, 200);
  const uint32_t revision = place.revision();
  EXPECT_TRUE(place.Restore(snapshot));
  EXPECT_EQ(place.matrix(), saved);
  EXPECT_EQ(place.rotation(), 40);
  // Restoring counts as a change, so whoever compares revisions will notice it.
  EXPECT_NE(place.revision(), revision);
  EXPECT_EQ(below.transform().position(), belowSaved);

  // Whatever would make SetPose give something else refuses it, each change undone before the next.
  const Vec2 scale = place.localScale();
  // Each entry makes its change when given 1 and takes it back when given -1.
  const std::pair<const char*, std::function<void(float)>> changes[] = {
      {"parent moved",
       [&](float by) {
         parent.transform().Translate({0, by});
       }},
      {"parent turned", [&](float by) { parent.transform().Rotate(by); }},
      {"rescaled", [&](float by) { place.SetLocalScale(by > 0 ? scale * 3.0f : scale); }},
      {"flipped", [&](float by) { place.SetFlip(by > 0 ? 180 : 0); }},
  };
  for (const auto& [what, change] : changes) {
    // Moves away from the saved pose first, so that a refused Restore which still wrote something
    // would show in the matrix.
    place.SetPose({-7, 4}, 200);
    change(1);
    const Affine before = place.matrix();
    EXPECT_FALSE(place.Restore(snapshot)) << what;
    EXPECT_EQ(place.matrix(), before) << what;
    change(-1);
  }
  // With everything undone the same snapshot is accepted again, so a refusal does not spoil it.
  EXPECT_TRUE(place.Restore(snapshot));
  EXPECT_EQ(place.matrix(), saved);
}

TEST_F(SceneTest, AnEventIsRaisedOverASnapshotAndForgetsDeadOwners) {
  Event<int> event;
  Object first, second;
  auto third = std::make_unique<Object>();
  std::string heard;
  event.Subscribe(&first, [&](int depth) {
    heard += "a";
    event.Unsubscribe(&first);
    event.Unsubscribe(&second);
    third.reset();
    event.Raise(depth + 1);
  });
  event.Subscribe(&second, [&](int) { heard += "b"; });
  event.Subscribe(third.get(), [&](int) { heard += "c"; });
  event.Raise(0);
  event.Raise(0);
  // The first raise gives "a", and then "b", because it goes over the subscribers as they were
  // when it began. "c" is missing since its owner died on the way. The nested raise and the second
  // one find nobody left.
  EXPECT_EQ(heard, "ab");
}

Routine Count(int* counter, int times) {
  for (int i = 0; i < times; ++i) {
    // Counts before it waits, so the first step happens in the very call that starts the routine.
    ++*counter;
    co_await NextFrame();
  }
}

Routine CountTwice(int* counter) {
  co_await Count(counter, 2);
  co_await Seconds(1);
  co_await Count(counter, 100);
}

Routine SwitchOffHost(Ref<Node> host, int* counter) {
  co_await NextFrame();
  // The routine switches off the node that carries it. It still runs on to its next wait, so Count
  // takes one step and no more.
  host->SetActive(false);
  co_await Count(counter, 100);
}

Routine Chase(Ref<Node> target) {
  while (true) {
    // Once the target is destroyed the reference is empty, and this use raises the fault that ends
    // the loop.
    target->transform().Rotate(1);
    co_await NextFrame();
  }
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndEndsWithItsNodeButNotWithItsComponent) {
  Diarist& host = Add("Host");
  int counter = 0;
  const RoutineHandle routine = host.StartRoutine(CountTwice(&counter));
  EXPECT_EQ(counter, 1);
  host.SetEnabled(false);
  // The first of these frames counts to 2; the rest falls within the one-second wait. Two more
  // frames end the wait and count to 4, although the component is disabled.
  RunFrames(61);
  EXPECT_EQ(counter, 2);
  RunFrames(2);
  EXPECT_EQ(counter, 4);

  int ownCounter = 0;
  host.StartRoutine(SwitchOffHost(host.node(), &ownCounter));
  RunFrames();
  // Switching the node on again must not bring back the routines that ended with it.
  host.node().SetActive(true);
  RunFrames(5);
  EXPECT_EQ(ownCounter, 1);
  EXPECT_FALSE(routine.isRunning());
}

TEST_F(SceneTest, ARoutineThatOutlivesItsTargetFaultsOnce) {
  Node& target = CreateNode("Target");
  const RoutineHandle routine = Add("Host").StartRoutine(Chase(target));
  // Destroyed after a delay: at 0.05 s the routine still has its target, and within the next
  // second it loses it.
  Destroy(target, 0.1f);
  RunSeconds(0.05);
  EXPECT_TRUE(routine.isRunning());
  RunSeconds(1);
  EXPECT_FALSE(routine.isRunning());
  expectedFaults = 1;
}

Task<int> Doubled(Task<int> input) {
  // An error in the input is thrown here, so a failing task ends at once and never reaches the
  // half-second wait.
  const int value = co_await input;
  co_await RealSeconds(0.5f);
  co_return value * 2;
}

TEST_F(SceneTest, TasksCarryResultsAndErrorsAndAnIgnoredErrorIsAFault) {
  TaskSource<int> good, bad, never;
  const Task<int> succeeding = Doubled(good.task()), failing = Doubled(bad.task());
  // Dropped while still waiting for something that never comes, which must not count as a fault.
  Doubled(never.task());
  good.Resolve(21);
  bad.Reject(std::make_exception_ptr(std::runtime_error("no")));
  // Asking for the result hands the error to the caller, so it is no longer an ignored one and the
  // count below stays at 0.
  EXPECT_THROW(failing.result(), std::runtime_error);
  EXPECT_FALSE(succeeding.isDone());
  RunSeconds(0.5);
  EXPECT_EQ(succeeding.result(), 42);
  EXPECT_EQ(Faults::count(), 0);

  // Nobody keeps this task or asks for its result, so its error becomes the one expected fault.
  Doubled(bad.task());
  expectedFaults = 1;
}

}  // namespace
}  // namespace sv
