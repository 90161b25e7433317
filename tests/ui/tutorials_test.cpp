/*
 * Adds tutorials to a launched game and asks the checker whether one is due. CheckTutorials
 * returns true when it shows something and runs its callback once the pages are closed. A stored
 * key then keeps the tutorial from showing again. The tests share one key and one sample page,
 * which the fixture defines before the launch.
 */
#include "run/level_controller.h"
#include "support/game_test.h"
#include "ui/popups/modal_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/tutorials/tutorial_checker.h"
#include "ui/tutorials/tutorial_conditions.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

namespace {

class TutorialsTest : public GameTest {
 protected:
  TutorialsTest() {
    Content::Define("Tutorials/Sample", "asset: ModalInfo\ninfo: [{title: Hello}]");
    LaunchGame();
    // The hub has come in and asked for its own tutorials before these are added.
    RunSeconds(1);
  }

  // The fields are pasted into the map after the key, so they must be comma-separated pairs.
  TutorialConditions& Add(const std::string& fields) {
    Node& node = Spawn("TutorialChecker: {}\nTutorialConditions: {key: SAMPLE_TUTORIAL, " + fields + "}");
    return node.RequireComponent<TutorialConditions>();
  }

  static TutorialChecker& checker() { return *TutorialChecker::instance(); }

  void ClosePages() {
    ModalPopup& modal = *PopupController::instance()->modalPopup();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(modal.isOpen());
    modal.ClosePopup();
    // Gives the close time to end, since the callback and the key come with it.
    RunSeconds(0.4);
  }
};

TEST_F(TutorialsTest, ALevelTutorialShowsOnceWhenItIsDue) {
  LevelProgress& progress = LevelController::instance()->progress();
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"showType: OnLevelUnlock, value: 2", [&] { progress.SetNextLevelsUnlocked(1); }},
      {"showType: OnLevelComplete, value: 1", [&] { progress.SetLevelCompleted(1); }},
  };
  for (const auto& [condition, fulfil] : cases) {
    SCOPED_TRACE(condition);
    // Both cases use the same key, so the one set by the first case would silence the second.
    Prefs::SetInt("SAMPLE_TUTORIAL", 0);
    const TutorialConditions& tutorial = Add(condition + ", popupInfoPath: Sample, showBeforeLootboxes: false");
    int closes = 0;
    EXPECT_FALSE(checker().CheckTutorials(false, {}));
    fulfil();
    // The tutorial is marked as not for the time before lootboxes, so this call must pass it over
    // even though its condition is now met.
    EXPECT_FALSE(checker().CheckTutorials(true, {}));
    EXPECT_TRUE(checker().CheckTutorials(false, [&] { ++closes; }));
    // The key is set on closing, not on opening.
    EXPECT_FALSE(tutorial.IsKeySet());
    ClosePages();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(tutorial.IsKeySet());
    EXPECT_FALSE(checker().CheckTutorials(false, {}));
  }
}

TEST_F(TutorialsTest, AnEquipTutorialShowsOnceForItsOwnWeapon) {
  TutorialConditions& tutorial = Add("showType: OnEquip, popupInfoPath: Sample");
  tutorial.weaponEquip = std::make_shared<WeaponVariable>();
  // Another weapon is tried first, to show that equipping as such is not enough.
  EXPECT_FALSE(checker().CheckTutorials(Content::Get<WeaponVariable>("WeaponVariables/WeaponMortar"), {}));
  EXPECT_TRUE(checker().CheckTutorials(*tutorial.weaponEquip, {}));
  ClosePages();
  EXPECT_FALSE(checker().CheckTutorials(*tutorial.weaponEquip, {}));
}

TEST_F(TutorialsTest, OneWithoutPagesOrKeyDoesNotShowAgainFromItsOwnCallback) {
  const TutorialConditions& tutorial = Add("value: 1, setKeyOnClose: false");
  // Starts as true so that a callback that never runs fails the test. With no pages the callback
  // runs inside CheckTutorials, and with no key set something else has to stop the nested call
  // from showing the tutorial again.
  bool showedAgain = true;
  EXPECT_TRUE(checker().CheckTutorials(true, [&] { showedAgain = checker().CheckTutorials(true, {}); }));
  EXPECT_FALSE(showedAgain);
  EXPECT_FALSE(tutorial.IsKeySet());
}

}  // namespace

}  // namespace sv
