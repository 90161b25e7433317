/*
 * Settles what happens around the start of a run: on which runs a booster is offered, how a set of
 * modifiers reads as text, and how stored modifiers reach a run. The first two tests call static
 * functions with plain values. The last one passes state from Store to Take, so its two Take calls
 * depend on their order.
 */
#include "core/save/save_controller.h"
#include "run/progress/run_modifiers.h"
#include "run/ui/challenge_level_popup.h"
#include "run/ui/go_button.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using RunStartTest = EngineTest;

TEST_F(RunStartTest, TheBoosterOfferComesAtItsFirstRunAndThenByItsInterval) {
  struct Case {
    int first, interval;
    std::vector<int> runsOffered;
  };
  // An interval of 0 offers once, at the first run, and -1 offers on each run from the first on.
  const Case cases[] = {{3, 2, {3, 5, 7, 9}}, {3, 0, {3}}, {3, -1, {3, 4, 5, 6, 7, 8, 9, 10}}, {1, 4, {1, 5, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("first {}, interval {}", c.first, c.interval));
    std::vector<int> offered;
    for (int run = 1; run <= 10; ++run) {
      // The call is given run - 1, so with first 3 and interval 2 it answers true for 2, 4, 6 and
      // 8.
      if (GoButton::IsBoosterOfferDue(run - 1, c.first, c.interval)) offered.push_back(run);
    }
    EXPECT_EQ(offered, c.runsOffered);
  }
}

TEST_F(RunStartTest, AChallengeDescribesWhatItChangesAndItsReward) {
  RunModifiers modifiers{.zombieHpMultiplier = 1.5f,
                         .zombieDamageMultiplier = 2,
                         .destructibleHpMultiplier = 0.8f,
                         .coinRewardMultiplier = 1.25f,
                         .coinRewardBonus = 100};
  EXPECT_EQ(ChallengeLevelPopup::BuildDescription(modifiers),
            "-Zombies have +50% health\n-Structures have -20% health\n\n<size=120%>R</size>EWARD\n"
            "+25% coinsBonus +<sprite=0> 100");
  EXPECT_EQ(ChallengeLevelPopup::BuildDescription({}), "\n<size=120%>R</size>EWARD\n");
}

TEST_F(RunStartTest, AChallengesModifiersLastForOneRunOnly) {
  RunModifiers{.zombieHpMultiplier = 2, .zombieDragMultiplier = 1.3f, .coinRewardBonus = 50}.Store();
  const RunModifiers challenge = RunModifiers::Take(10);
  // Take(10) alone brings 3.8, as the second Take shows, and the challenge multiplies on top of
  // it.
  EXPECT_FLOAT_EQ(challenge.zombieHpMultiplier, 2 * 3.8f);
  EXPECT_FLOAT_EQ(challenge.zombieDragMultiplier, 1.3f);
  EXPECT_EQ(challenge.coinRewardBonus, 50);
  EXPECT_TRUE(challenge.isChallenge);

  const RunModifiers next = RunModifiers::Take(10);
  EXPECT_FLOAT_EQ(next.zombieHpMultiplier, 3.8f);
  EXPECT_FLOAT_EQ(next.zombieDragMultiplier, 1);
  EXPECT_EQ(next.coinRewardBonus, 0);
  EXPECT_FALSE(next.isChallenge);
  EXPECT_FALSE(SaveController::HasKey(RunModifiers::LEVEL_IS_CHALLENGE_KEY));
}

}  // namespace
}  // namespace sv
