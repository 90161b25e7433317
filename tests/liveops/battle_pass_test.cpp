/*
 * Launches the game and checks that the battle pass is active both after the launch and in the
 * gameplay scene, and that an element offering the pass stays only where no pass is on. The second
 * test destroys the controller after the launch, so its two spawns of the same text differ only in
 * that state.
 */
#include "liveops/pass/battle_pass_controller.h"
#include "liveops/pass/battle_pass_open_popup_component.h"
#include "liveops/pass/battlepass_popup.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

using BattlePassTest = GameTest;

TEST_F(BattlePassTest, ThePassIsAnnouncedOnceInEachScene) {
  const Object screen;
  int announcements = 0;
  // Adding the bool counts a signal only if the pass already reads as active when it arrives.
  // Subscribing before LaunchGame is what catches the first one.
  BattlePassController::OnBattlePassActivated().Subscribe(
      &screen, [&] { announcements += BattlePassController::IsBattlePassActive(); });
  EXPECT_FALSE(BattlePassController::IsBattlePassActive());

  LaunchGame();
  EXPECT_EQ(announcements, 1);
  LoadGameplayScene();
  EXPECT_EQ(announcements, 2);
}

// A tappable element that offers the pass: it goes away where the pass is on, and opens the pass's popup where not.
TEST_F(BattlePassTest, TheOfferToOpenThePassLeavesWhileThePassIsOn) {
  LaunchGame();
  constexpr std::string_view OFFER = "RectTransform: {size: 40}\nBattlePassOpenPopupComponent: {}\n";
  Node& underPass = Spawn(std::string(OFFER));
  RunFrames(2);
  EXPECT_EQ(underPass.GetComponent<BattlePassOpenPopupComponent>(), nullptr);

  Destroy(*BattlePassController::Instance());
  RunFrames(1);
  ASSERT_FALSE(BattlePassController::IsBattlePassActive());
  Node& withoutPass = Spawn(std::string(OFFER));
  RunFrames(2);
  BattlePassOpenPopupComponent* offer = withoutPass.GetComponent<BattlePassOpenPopupComponent>();
  ASSERT_NE(offer, nullptr);
  offer->OnPointerClick({});
  RunFrames(2);
  EXPECT_TRUE(PopupController::instance()->GetPopup<BattlepassPopup>(PopupType::Battlepass)->isOpen());
}

}  // namespace
}  // namespace sv
