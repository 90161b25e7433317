#include "liveops/pass/battle_pass_controller.h"
#include "support/game_test.h"

namespace sv {
namespace {

using BattlePassTest = GameTest;

TEST_F(BattlePassTest, ThePassIsAnnouncedOnceInEachScene) {
  const Object screen;
  int announcements = 0;
  BattlePassController::OnBattlePassActivated().Subscribe(
      &screen, [&] { announcements += BattlePassController::IsBattlePassActive(); });
  EXPECT_FALSE(BattlePassController::IsBattlePassActive());

  LaunchGame();
  EXPECT_EQ(announcements, 1);
  LoadGameplayScene();
  EXPECT_EQ(announcements, 2);
}

}  // namespace
}  // namespace sv
