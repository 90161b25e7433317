/*
 * Plays level one and checks what is laid over the run: prompts, modal pages, the button
 * highlight, the controls hint and the goal banner. Triggers are spawned from text onto the
 * boulder, so the next frames set them off as a real course would. Much of it turns on time,
 * because pages and highlights stop the game clock and must give it back, while the prompts run on
 * real seconds. SlowMoController and Time hold that shared state, so the tests stop time through
 * the controller first and then read the scale it leaves behind.
 */
#include "core/controllers/state_controller.h"
#include "engine/base/enum_names.h"
#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/text/label.h"
#include "level_one_run.h"
#include "run/course/level_manager.h"
#include "run/display/in_game_screen.h"
#include "run/level_controller.h"
#include "run/prompts/modal_trigger.h"
#include "run/prompts/on_screen_prompt.h"
#include "run/prompts/on_screen_prompt_trigger.h"
#include "run/slowmo/slow_mo_controller.h"
#include "run/slowmo/slow_mo_trigger.h"
#include "ui/popups/modal_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/transitions/whole_screen_transition.h"
#include "weapons/model/weapon_type.h"
#include "weapons/mount/ability_button.h"
#include "weapons/mount/base_weapon.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/controls/controls_text.h"
#include "world/boulder/controls/controls_vignette.h"
#include "world/boulder/controls/player_ui_controls.h"

namespace sv {
namespace {

/// Prompts, pages, the hint, the highlight and the banner.
class PromptsTest : public LevelOneRun {
 protected:
  static InGameScreen& hud() { return *UIController::instance()->screenInGame(); }
  static OnScreenPrompt& prompt() { return *hud().onScreenPrompt; }
  // The node's own active flag tells whether the prompt is up at all. isShowing and isHiding speak
  // of the pop-in and pop-out, so a prompt at rest on the screen answers false to both.
  static bool isPromptUp() { return prompt().node().activeSelf(); }
  static std::string promptText() { return prompt().node().Find("Label")->RequireComponent<Label>().text(); }
  static SlowMoController& slowMo() { return *SlowMoController::instance(); }

  /// A trigger over the boulder, which has not yet noticed it.
  template <class T>
  T& Over(const std::string& components) {
    // The position is taken at the moment of the call, and the trigger lies 4 by 8 around it.
    // Frames have to run before the boulder meets it, which leaves a test room to set up input
    // first.
    const Vec2 at = Boulder::Instance()->rigid2d().position();
    return Spawn(fmt::format("{{position: [{}, {}], BoxCollider: {{size: [4, 8], trigger: true}}, {}}}", at.x, at.y,
                             components))
        .RequireComponent<T>();
  }
};

// Its timings are real seconds, so time stopped changes nothing.
TEST_F(PromptsTest, APromptHidesOnRealTimeAndANewShowingDropsTheEarlierHide) {
  slowMo().StopTime();
  OnScreenPrompt::ShowText("FIRST", 3);
  RunSeconds(0.6);
  EXPECT_FALSE(prompt().isShowing()) << "popped in";
  // The first hide falls due 3 seconds after its showing, and SECOND arrives at 2.6. The check
  // comes at 4.6, late enough for a hide left over from FIRST to have taken SECOND down. A
  // duration of 0 sets no hide.
  RunSeconds(2);
  OnScreenPrompt::ShowText("SECOND", 0);
  RunSeconds(2);
  EXPECT_TRUE(isPromptUp()) << "the first showing's hide was dropped";
  EXPECT_EQ(promptText(), "SECOND");

  OnScreenPrompt::HideText();
  RunSeconds(0.6);
  EXPECT_FALSE(isPromptUp());
  OnScreenPrompt::HideText();
  EXPECT_FALSE(prompt().isHiding()) << "nothing to hide";

  OnScreenPrompt::ShowText("THIRD", 1);
  // Six frames leave the pop-in unfinished, so the hide has to break into it. The hide that THIRD
  // set for 1 second would then fall inside the 3 seconds FOURTH is watched.
  RunFrames(6);
  OnScreenPrompt::HideText();
  RunSeconds(0.6);
  EXPECT_FALSE(isPromptUp()) << "hidden during its pop-in";
  OnScreenPrompt::ShowText("FOURTH", 0);
  RunSeconds(3);
  EXPECT_TRUE(isPromptUp()) << "no hide of the third showing follows";
}

TEST_F(PromptsTest, APromptSkippedByTheFingerEndsItsSlowMotionAndOneWithoutAnIdShowsItsText) {
  // Both triggers sit on one node. The prompt's trigger links to the slow motion beside it, so
  // skipping the prompt must also end a slow motion that would have gone down to speed 0.
  auto& pushed = Over<OnScreenPromptTrigger>(
      "SlowMoTrigger: {type: WhileInCollider, minSlowmoSpeed: 0},"
      "OnScreenPromptTrigger: {type: WhileInCollider, localizationId: PROMPT_HOLD_TO_CLIMB, linkedSlowmoTrigger: .,"
      " ignoreIfFingerDown: true}");
  // The finger is put down before a frame has run, so the trigger finds it already pushing on
  // first contact. It still counts as triggered, though its prompt stays away.
  Boulder::Instance()->input().isPushing = true;
  Boulder::Instance()->input().wasSet = true;
  RunSeconds(0.5);
  EXPECT_TRUE(pushed.isTriggered());
  EXPECT_FALSE(isPromptUp());
  EXPECT_FALSE(slowMo().isSlowMo);

  // The first trigger goes, and a frame passes, before the next one is laid on the same spot.
  // Otherwise two prompt triggers would overlap the boulder.
  Destroy(pushed.node());
  RunFrames();
  // With no localizationId the raw text is shown as it stands, and the gap is logged for whoever
  // edits the level.
  auto& plain = Over<OnScreenPromptTrigger>("OnScreenPromptTrigger: {type: ShowOnEnter, text: WATCH OUT}");
  RunSeconds(0.7);
  EXPECT_TRUE(plain.isActive());
  EXPECT_EQ(promptText(), "WATCH OUT");
  EXPECT_TRUE(Logged("[OnScreenPromptTrigger] Missing Localization Id for text: WATCH OUT"));
  // No frame runs between this call and the check, so the trigger has to drop its active flag at
  // once.
  plain.HideText();
  EXPECT_FALSE(plain.isActive());
}

TEST_F(PromptsTest, AModalTriggerShowsOnlyOnTheFurthestLevelAndGivesTimeBackAtFullSpeed) {
  const std::string pages = "_info: [{title: PAGE}]";
  auto& later = Over<ModalTrigger>("ModalTrigger: {_level: 4, _stopTimeOnPopup: true, " + pages + "}");
  RunSeconds(0.5);
  EXPECT_FALSE(later.hasShown()) << "level 4 is not the furthest";
  EXPECT_FALSE(PopupController::instance()->modalPopup()->isOpen());

  Destroy(later.node());
  RunFrames();
  // Same page and same boulder as before; the level number alone differs, so it is what decides
  // that this one opens.
  auto& here = Over<ModalTrigger>("ModalTrigger: {_level: 1, _stopTimeOnPopup: true, " + pages + "}");
  RunSeconds(0.5);
  ASSERT_TRUE(here.hasShown());
  EXPECT_TRUE(slowMo().isTimeStopped);
  EXPECT_EQ(Time::timeScale(), 0);
  // The argument marks the resume as a pause menu's. Closing the page is what must restart the
  // clock, or a player could pause and resume to play on behind it.
  slowMo().ResumeTime(true);
  EXPECT_EQ(Time::timeScale(), 0) << "a pause's resume leaves time stopped behind the page";
  // Taps are not taken during this first span, so the test waits it out before tapping the page
  // away.
  RunSeconds(ModalPopup::CANT_INTERACT_TIME);
  PopupController::instance()->modalPopup()->TapAnywhereAction();
  RunSeconds(0.5);
  EXPECT_FALSE(slowMo().isTimeStopped);
  EXPECT_EQ(Time::timeScale(), 1);
}

// A page shows only on the furthest level unlocked, so one that names another level never shows.
TEST_F(PromptsTest, EveryLevelsPagesNameTheirOwnLevel) {
  int pages = 0;
  for (const std::string& path : Content::List("Levels")) {
    const Node* course = Content::FindTemplate(path);
    ASSERT_TRUE(course) << path;
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is then the
    // name.
    const std::string name = path.substr(path.rfind('/') + 1);
    // "Level12" gives 12 and "Tutorial" counts as level 1. Other names give 0, so a page in such a
    // template would have to name level 0. A name that starts with "Level" but goes on without a
    // number makes stoi throw.
    const int number = name == "Tutorial" ? 1 : name.starts_with("Level") ? std::stoi(name.substr(5)) : 0;
    // Inactive nodes are searched too, since a page may sit in a part of the course that is
    // switched off at first.
    for (const ModalTrigger* trigger : course->GetComponentsInChildren<ModalTrigger>(Include::Inactive)) {
      EXPECT_EQ(trigger->level(), static_cast<float>(number)) << trigger->node().path() << " in " << path;
      ++pages;
    }
  }
  // Without this the loop could find no triggers and the test would pass having compared nothing.
  EXPECT_GT(pages, 0) << "the tutorial's lance has one";
}

// Without a button to wait for, time would stand still for ever.
TEST_F(PromptsTest, AHighlightWithNothingToPressGivesTimeBackAtOnce) {
  ControlsVignette& vignette = *PlayerUIControls::instance()->vignette;
  slowMo().StopTime();
  // The boulder has no button for this weapon here, so Open must undo the stop made just before
  // it, within the same call.
  vignette.Open(WeaponType::Rocket, true);
  EXPECT_FALSE(vignette.isOpen());
  EXPECT_FALSE(vignette.node().activeSelf());
  EXPECT_FALSE(slowMo().isTimeStopped);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PromptsTest, AHighlightWaitsForItsButtonAndNotForAWeaponThatCannotFire) {
  // The pickup lands on the boulder itself, and half a second is enough for the lance to be
  // mounted and its button to exist.
  Spawn("{from: World/Pickups/WeaponPickupLance}", {.position = Boulder::Instance()->rigid2d().position()});
  RunSeconds(0.5);
  ControlsVignette& vignette = *PlayerUIControls::instance()->vignette;
  int presses = 0;
  vignette.EventButtonPress.Subscribe(&vignette, [&presses] { ++presses; });

  slowMo().StopTime();
  vignette.Open(WeaponType::Lance, true);
  ASSERT_TRUE(vignette.isOpen());
  AbilityButton& button = *vignette.button();
  EXPECT_EQ(vignette.transform().position(), button.transform().position());
  RunSeconds(2);
  slowMo().ResumeTime(true);
  EXPECT_EQ(Time::timeScale(), 0) << "time waits for the press, through a pause";
  // The touch closes the highlight, raises the event once and restarts the clock in one call, with
  // no frame in between.
  button.Touched();
  EXPECT_FALSE(vignette.isOpen());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(Time::timeScale(), 1);

  // Spent, and not made ready: nothing to press.
  button.weapon()->chargesLeft = 0;
  button.weapon()->StartCooldown();
  slowMo().StopTime();
  // Passing false asks for no readying, so the spent lance stays unable to fire and Open gives
  // time back. The count staying at 1 shows that this way out is not reported as a press.
  vignette.Open(WeaponType::Lance, false);
  EXPECT_FALSE(vignette.isOpen());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(presses, 1);
}

TEST_F(PromptsTest, TheHintWaitsOutItsDelayAndTheTutorialsStaysUntilThePlayerPushes) {
  ControlsText& hint = *hud().controlsText;
  // Switching the node off and on starts the delay afresh, whatever the run did before. The hint
  // is still away at 2.9 seconds and is up by 5.9.
  hint.node().SetActive(false);
  hint.node().SetActive(true);
  RunSeconds(2.9);
  EXPECT_FALSE(hint.isShown()) << "standing still, but only just switched on";
  RunSeconds(3);
  EXPECT_TRUE(hint.isShown());
  Boulder::Instance()->input().isPushing = true;
  Boulder::Instance()->input().wasSet = true;
  RunSeconds(1);
  EXPECT_FALSE(hint.isShown());

  hint.ShowTutorialMode();
  // The finger is lifted only after tutorial mode is on. Ten seconds of rolling then leave the
  // hint up, and the next push takes it away.
  Boulder::Instance()->input().isPushing = false;
  RunSeconds(10);
  EXPECT_TRUE(hint.isShown()) << "the tutorial's hint ignores the boulder's speed";
  Boulder::Instance()->input().isPushing = true;
  RunSeconds(1.5);
  EXPECT_FALSE(hint.isShown());
}

TEST_F(PromptsTest, TheBannerNamesEachGoalUntranslatedAndARaceGetsTheVersusCard) {
  Node& banner = *hud().node().Find("Content/HUD/Objective");
  LevelManager& level = *LevelController::instance()->currentLevelManager;
  level.killGoal = 12;
  level.numCargoPickup = 3;
  // A null title marks a goal without the normal card. Race still raises the banner, with its own
  // card, while Boss and CoinCollector leave it down.
  const struct {
    LevelGoal goal;
    const char *title, *line;
  } cases[] = {{LevelGoal::Sprint, "SPRINT", "GOAL: Reach the finish line"},
               {LevelGoal::PropertyDamage, "PROPERTY DAMAGE", "GOAL: Destroy Buildings"},
               {LevelGoal::ZombieHunter, "ZOMBIE HUNTER", "GOAL: Squish 12 zombies"},
               {LevelGoal::CollectCargo, "CARGO PICKUP", "GOAL: Collect 3 cargo crates"},
               {LevelGoal::Race, nullptr, nullptr},
               {LevelGoal::Boss, nullptr, nullptr},
               {LevelGoal::CoinCollector, nullptr, nullptr}};
  for (const auto& [goal, title, line] : cases) {
    level.goal = goal;
    // The banner reads the goal as it is switched on, so each case turns it off and on again. It
    // may switch itself straight back off, which is why activeSelf is worth checking right after
    // SetActive(true).
    banner.SetActive(false);
    banner.SetActive(true);
    const bool isRace = goal == LevelGoal::Race;
    EXPECT_EQ(banner.activeSelf(), title || isRace) << EnumName(goal);
    if (!banner.activeSelf()) continue;
    EXPECT_EQ(banner.Find("Race")->activeSelf(), isRace) << EnumName(goal);
    if (isRace) continue;
    EXPECT_EQ(banner.Find("Normal/Title/Label")->RequireComponent<Label>().text(), title);
    EXPECT_EQ(banner.Find("Normal/Goal/Label")->RequireComponent<Label>().text(), line);
  }
  level.goal = LevelGoal::Race;
  banner.SetActive(false);
  banner.SetActive(true);
  // The race card is already at its resting place in the frame it appears, so this position is the
  // one to compare with half a second later.
  const Vec2 rest = banner.transform().anchoredPosition();
  RunSeconds(0.5);
  EXPECT_EQ(banner.transform().anchoredPosition(), rest) << "a race's card stands in place";
  RunSeconds(5);
  EXPECT_FALSE(banner.activeSelf()) << "and leaves upwards at last";
}

TEST_F(PromptsTest, TheBannerWaitsBehindTheCoverAndNeverShowsInTheTutorial) {
  Node& banner = *hud().node().Find("Content/HUD/Objective");
  WholeScreenTransition& cover = *StateController::instance()->wholeScreenTransition;
  cover.Block(true);
  RunSeconds(0.5);
  banner.SetActive(false);
  banner.SetActive(true);
  const Vec2 above = banner.transform().anchoredPosition();
  RunSeconds(1);
  EXPECT_EQ(banner.transform().anchoredPosition(), above) << "above the screen until the cover lifts";
  cover.PlayUnblockAnimation();
  RunSeconds(1.5);
  // A smaller y is lower on the screen: once the cover has lifted, the banner has slid down from
  // its waiting place.
  EXPECT_LT(banner.transform().anchoredPosition().y, above.y);

  StateController::SetTutorialState(StateController::TutorialState::FirstGame);
  banner.SetActive(false);
  banner.SetActive(true);
  EXPECT_FALSE(banner.activeSelf());
  // The tutorial state is set through a static call and would outlive this test, so it is put
  // back. The EXPECT above does not return on failure, so this line is still reached.
  StateController::SetTutorialState(StateController::TutorialState::Done);
}

}  // namespace
}  // namespace sv
