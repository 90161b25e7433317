/*
 * Opens and closes popups by direct calls on a launched interface, while simulated time carries
 * their animations. The checks watch state that the popups share: the count of active popups, the
 * input block held during a close, and the callbacks given to Show. An animated close needs up to
 * 0.4 seconds to finish, so the tests run time before they read its result. Calls made inside that
 * span, such as a second Hide, a new Show or a late answer, are what most of the tests probe.
 */
#include "core/startup/quit_button.h"
#include "engine/ui/image.h"
#include "ui/buttons/pause_button.h"
#include "ui/interface_test.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/modal_popup.h"
#include "ui/popups/pause_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/simple_popup.h"

namespace sv {

namespace {

using PopupsTest = InterfaceTest;

TEST_F(PopupsTest, SortByLayerAndThenByCreation) {
  using enum PopupType;
  // The order asked for differs from the order expected, so creation alone can't explain the
  // result: GenericText comes first here and ends fifth, while Settings still precedes
  // LanguageSelect.
  for (const PopupType type : {GenericText, Settings, AdTracking, QuitConfirmation, LanguageSelect, PauseOverlay}) {
    popups().GetPopup<Component>(type);
  }
  std::vector<std::string> names;
  for (const Node* popup : popups().node().children()) names.push_back(popup->name());
  EXPECT_EQ(names, (std::vector<std::string>{"QuitConfirmationPopup", "SettingsPopup", "LanguageSelectPopup",
                                             "PauseOverlay", "GenericTextPopup", "AdTrackingPopup"}));
  EXPECT_FALSE(popups().GetPopup<Component>(CheatPopup));
}

TEST_F(PopupsTest, OpeningAndClosingTwiceCountOnce) {
  // Gives the count a base of 1, so the settings shown twice must make 2, not 3.
  popups().PushPopup("below");
  SettingsPopup& settings = *popups().settingsPopup();
  settings.Show();
  settings.Show();
  EXPECT_EQ(popups().numActivePopups(), 2);
  EXPECT_EQ(ui().GetPreviousUI2Step(), "hub_main");

  // The second Hide lands during the closing animation and the third after its end. Together they
  // may lower the count only from 2 to 1, or "below" would be lost from it.
  settings.Hide();
  settings.Hide();
  EXPECT_TRUE(IsInputBlocked());
  RunSeconds(0.4);
  settings.Hide();
  EXPECT_EQ(popups().numActivePopups(), 1);
  EXPECT_FALSE(settings.node().activeSelf());
  EXPECT_FALSE(IsInputBlocked());
}

TEST_F(PopupsTest, ReopeningCancelsTheCloseEvenWhileTimeStands) {
  Time::SetTimeScale(0);
  SettingsPopup& settings = *popups().settingsPopup();
  const auto& overlay = settings.node().Find("Overlay")->RequireComponent<Image>();
  // Read before the first Show, because a reopening that took the half-faded alpha as its target
  // would leave the overlay too faint.
  const float designAlpha = overlay.alpha();
  settings.Show();
  RunSeconds(0.4);
  settings.Hide();
  RunSeconds(0.15);
  settings.Show();
  EXPECT_FALSE(IsInputBlocked());

  // Long enough for the interrupted close to have finished, had it still been running: 0.15 + 0.5
  // exceeds the 0.4 seconds a close takes.
  RunSeconds(0.5);
  EXPECT_TRUE(settings.isOpen());
  EXPECT_EQ(settings.node().Find("Panel")->transform().localScale(), Vec2(1));
  EXPECT_EQ(overlay.alpha(), designAlpha);
  EXPECT_EQ(popups().numActivePopups(), 1);
}

TEST_F(PopupsTest, TheFirstAnswerCountsAndItsCallbackMayAskAgain) {
  ConfirmationPopup& question = *popups().quitConfirmationPopup();
  std::vector<bool> answers;
  // The callback reopens its own popup before it records its answer. If Show destroyed the running
  // callback, the captures used after it would be gone.
  question.Show([&](bool first) {
    question.Show([&](bool second) { answers.push_back(second); });
    answers.push_back(first);
  });
  question.AgreeThenClose();
  question.CancelThenClose();
  RunSeconds(0.8);
  EXPECT_TRUE(question.isOpen());
  EXPECT_FALSE(IsInputBlocked());

  // Closing without a choice answers the second question with false.
  question.ClosePopup();
  RunSeconds(0.4);
  EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(PopupsTest, OneWithoutABodyClosesAtOnce) {
  auto& popup = Spawn("SimplePopup: {}").RequireComponent<SimplePopup>();
  int closes = 0;
  popup.Show([&] { ++closes; });
  popup.Hide();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(IsInputBlocked());
}

TEST_F(PopupsTest, TheModalIgnoresEarlyTapsAndClosesAfterItsLastPage) {
  ModalPopup& modal = *popups().modalPopup();
  int closes = 0;
  modal.Show(std::vector<ModalPopup::PopupInfo>(), [&] { ++closes; });
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(modal.isOpen());

  // The first tap comes too early and is dropped, the second turns to page two, and the third
  // closes. The counter still holds 1 from the empty list, whose callback ran inside Show.
  modal.Show(std::vector<ModalPopup::PopupInfo>(2), [&] { ++closes; });
  modal.TapAnywhereAction();
  RunSeconds(0.6);
  modal.TapAnywhereAction();
  EXPECT_TRUE(modal.isOpen());
  modal.TapAnywhereAction();
  RunSeconds(0.4);
  EXPECT_EQ(closes, 2);
}

TEST_F(PopupsTest, WhoFindsItsPopupDestroyedSaysSoAndGoesOn) {
  Destroy(popups().quitConfirmationPopup()->node());
  Destroy(popups().modalPopup()->node());
  Destroy(popups().pausePopup()->node());
  // Lets the destruction take effect before anyone looks for these popups.
  RunFrames();

  Spawn("Image: {}\nButton: {}\nQuitButton: {}").RequireComponent<QuitButton>().OnClick();
  EXPECT_TRUE(Logged("[QuitButton] There is no quit confirmation"));
  int closes = 0;
  ModalPopup::ShowPopupSequence(std::vector<ModalPopup::PopupInfo>(2), [&] { ++closes; });
  EXPECT_EQ(closes, 1);
  Spawn("Image: {}\nButton: {}\nPauseButton: {}").RequireComponent<PauseButton>().Pause();
  EXPECT_TRUE(Logged("[PauseButton] There is no pause overlay"));
}

}  // namespace

}  // namespace sv
