/*
 * Runs eases, tweens, sequences and the animator over simulated time. The tween tests start
 * motions on a node, let a set time pass, then check where the transform ended up and how often
 * the callbacks ran. The animator test builds a puppet and a graph of states from text, switches
 * states through a trigger and a bool, and reads what tracks and events did to the puppet.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace sv {
namespace {

struct TestPuppet : Component {
  // The names given here are those the graph's text uses: "TestPuppet.glow" for a field and
  // ".:Land" for the action.
  void Describe(Fields& fields) override {
    fields("glow", glow);
    fields("line", line);
    fields.Action("Land", [this] { ++landings; });
  }

  // These starting values differ from the ones the Hop tracks write, so the test can tell whether
  // they were handed back.
  float glow = 0.25f;
  std::string line = "rest";
  int landings = 0;
};
SV_COMPONENT(TestPuppet);

using AnimationTest = EngineTest;

TEST_F(AnimationTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Enumerator& entry : Enumerators<Ease>()) {
    const auto ease = static_cast<Ease>(entry.value);
    for (int i = 0; i < 1000; ++i) {
      // One step covers a thousandth of the ease and may change it by at most 0.05, so a sudden
      // jump fails while a steep stretch passes.
      ASSERT_NEAR(ApplyEase(ease, i / 1000.0f), ApplyEase(ease, (i + 1) / 1000.0f), 0.05f) << entry.name << " at " << i;
    }
  }
}

TEST_F(AnimationTest, AYoyoComesHomeAndCompletesOnceEvenWithTimeStopped) {
  Node& node = CreateNode("A");
  int completions = 0;
  Time::SetTimeScale(0);
  // Two loops of 0.5 s go out to 2 and back to 1, so the scale peaks at 0.5 s and is home after 1
  // s. The callback runs once for the whole tween and not once per loop.
  Tweens::Scale(node, 2, 0.5f).SetLoops(2, Loop::Yoyo).Unscaled().OnComplete([&] { ++completions; });
  // Not marked Unscaled, so with the time scale at 0 this move never leaves x = 0.
  Tweens::LocalMove(node, {5, 0}, 0.1f);
  RunSeconds(0.5);
  EXPECT_NEAR(node.transform().localScale().x, 2, 0.01f);
  RunSeconds(2);
  EXPECT_EQ(node.transform().localScale(), Vec2(1));
  EXPECT_EQ(node.transform().localPosition().x, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, ATweenEndsSilentlyWithItsTargetOrWhenKilled) {
  Node &doomed = CreateNode("Doomed"), &killed = CreateNode("Killed");
  for (Node* node : {&doomed, &killed}) Tweens::Scale(*node, 2, 0.5f).OnComplete([] { FAIL(); });
  RunFrames(3);
  Destroy(doomed);
  Tweens::Kill(killed);
  RunSeconds(1);
  // The second that passed is twice the tween's length, so a scale still below 1.5 shows that
  // killing it stopped it where it was and did not jump to its end value of 2.
  EXPECT_LT(killed.transform().localScale().x, 1.5f);
}

TEST_F(AnimationTest, ASequenceChainsItsPartsAndRepeatsItsCallbacks) {
  Node& node = CreateNode("A");
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(node.transform().localPosition().x); };
  // The joined scale runs alongside the first move and adds no time. One round takes 0.11 + 0.13 =
  // 0.24 s and two take 0.48 s, well within the second that follows.
  const Tweener sequence = Tweens::Sequence(node)
                               .Append(Tweens::LocalMove(node, {4, 0}, 0.11f))
                               .Join(Tweens::Scale(node, 2, 0.05f))
                               .AppendCallback(note)
                               .Append(Tweens::LocalMove(node, {-2, 0}, 0.13f))
                               .AppendCallback(note)
                               .SetLoops(2);
  RunSeconds(1);
  // The values match exactly, so each move is put at its end before the callback after it runs,
  // even when a frame oversteps that end.
  EXPECT_EQ(seen, (std::vector<float>{4, -2, 4, -2}));
  EXPECT_EQ(node.transform().localPosition(), Vec2(-2, 0));
  EXPECT_EQ(node.transform().localScale(), Vec2(2));
  EXPECT_FALSE(sequence.isActive());
}

TEST_F(AnimationTest, ATriggerPlaysAStateWhichRaisesItsEventAndHandsItsValuesBack) {
  Node& node = Spawn(R"(
TestPuppet:
children: {Arm: }
Animator:
  graph:
    states:
      - {name: Idle}
      - name: Hop
        next: Idle
        tracks:
          "Arm:y": [[0, 0], [1, 2]]
          TestPuppet.glow: [[0, 1], [1, 0]]
          TestPuppet.line: [[0, up], [0.6, down]]
        events: [{time: 1, call: ".:Land"}]
      - {name: Wave, loop: true, events: [{time: 0.25, call: ".:Land"}]}
    transitions:
      - {to: Hop, trigger: hop}
      - {to: Wave, if: waving}
      - {from: Wave, to: Idle, unless: waving}
)");
  auto& puppet = node.RequireComponent<TestPuppet>();
  auto& animator = node.RequireComponent<Animator>();
  animator.Validate();
  animator.Trigger("hop");
  // Halfway through Hop the arm is midway between 0 and 2 and glow midway between 1 and 0. Text
  // cannot be blended, so line holds "up" until its key at 0.6.
  RunSeconds(0.5);
  EXPECT_NEAR(node.Find("Arm")->transform().localPosition().y, 1, 0.01f);
  EXPECT_NEAR(puppet.glow, 0.5f, 0.01f);
  EXPECT_EQ(puppet.line, "up");
  // Hop ends after 1 s and goes on to Idle. Its event has fired once, and the fields its tracks
  // drove are back at their own values.
  RunSeconds(1);
  EXPECT_EQ(puppet.landings, 1);
  EXPECT_EQ(puppet.glow, 0.25f);
  EXPECT_EQ(puppet.line, "rest");

  animator.SetBool("waving", true);
  // Wave has no tracks, and its loop is as long as the time of its event. In 1.1 s it lands at
  // 0.25, 0.5, 0.75 and 1, which takes the count from 1 to 5.
  RunSeconds(1.1);
  animator.SetBool("waving", false);
  RunSeconds(1);
  EXPECT_EQ(puppet.landings, 5);
  EXPECT_EQ(animator.stateName(), "Idle");
}

}  // namespace
}  // namespace sv
