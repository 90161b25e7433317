/*
 * Launches the game, spawns a debug control as a kit button, taps it and checks what follows in
 * its label, the prefs, the log and the scene. Prefs carry over from one launch to the next, so
 * several tests tap, relaunch and look again to tell what was stored from what lived in memory.
 * Anything startup must see, such as a seeded pref, the development flag or another ad client, is
 * put in place before the launch. Controls that depend on a service are given frames or seconds to
 * run first.
 */
#include <algorithm>

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "debug/system/ad_buttons.h"
#include "debug/system/data_buttons.h"
#include "debug/system/language_buttons.h"
#include "debug/system/log_console.h"
#include "debug/system/randomize_fake_device_id.h"
#include "debug/system/switch_buttons.h"
#include "debug/system/test_buttons.h"
#include "engine/base/strings.h"
#include "engine/device/ad_client.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/database.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/constant_loader.h"
#include "gamedata/data_loader.h"
#include "services/consent/consent_areas.h"
#include "support/game_test.h"
#include "ui/fitting/canvas_settings.h"
#include "ui/localization/localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

class SystemControlsTest : public GameTest {
 protected:
  /// A kit button that does the control's job, its label named `text` when it has one.
  Node& SpawnControl(std::string_view component) {
    // fmt parses only the format string, so braces inside the component text pass through
    // untouched. A caller that builds that text with fmt::format itself has to double them.
    return Spawn(fmt::format("from: UI/Kit/GreenButton\nBaseButton: remove\n{}", component));
  }
  static void Tap(Node& control) { control.RequireComponent<Button>().Click(); }
  // Reads the same node that the specs bind with text: ^Face/Label, so it shows what the control
  // wrote.
  static std::string LabelOf(Node& control) { return control.Find("Face/Label")->RequireComponent<Label>().text(); }

  /// How many log lines so far contain the text.
  static long CountLogged(std::string_view text) {
    // Counts lines, not occurrences: a line holding the text twice adds one. Comparing two counts
    // tells whether something was logged in between.
    return std::ranges::count_if(Log::recent(), [&](const LogLine& line) { return Contains(line.text, text); });
  }
};

// Runs both kinds of wipe. The saved progress must go in either case, while the accepted terms and
// the fake device id survive the partial one.
TEST_F(SystemControlsTest, AfterAWipeNothingIsSavedOrSentUntilTheGameEnds) {
  for (const bool deleteAll : {false, true}) {
    SCOPED_TRACE(deleteAll ? "all" : "non-essential");
    LaunchGame({{std::string(LegalTerms::KEY), 1},
                {std::string(SaveController::FAKE_DEVICE_ID_KEY), std::string(32, 'Q')},
                {"PLAYER_COINS", 500}});
    SaveController::SetInt("NUM_GAMES", 4, SaveLocation::LocalAndCloud);
    // Taken after the first save, so that an upload already logged for it belongs to the baseline.
    const long uploads = CountLogged("[SaveController] Saving to Cloud");

    // The doubled braces come out single: for false the component reads ClearDataButton:
    // {deleteAll: false}.
    Tap(SpawnControl(fmt::format("ClearDataButton: {{deleteAll: {}}}", deleteAll)));
    EXPECT_TRUE(Application::isQuitting());
    // What the rest of the frame and the shutdown write stays in memory.
    SaveController::SetInt("NUM_GAMES", 5, SaveLocation::LocalAndCloud);
    // Asks for an upload outright as well, so the block is tested against a direct request and not
    // just against the save above.
    SaveController::instance().SaveToCloud();
    RunFrames();
    engine->Shutdown();
    EXPECT_EQ(CountLogged("[SaveController] Saving to Cloud"), uploads);
    EXPECT_FALSE(Logged(std::string(32, 'Q')));

    Relaunch();
    // Neither the 4 saved before the wipe nor the 5 set after it may come back.
    EXPECT_FALSE(Prefs::HasKey("NUM_GAMES"));
    EXPECT_FALSE(Prefs::HasKey("PLAYER_COINS"));
    EXPECT_FALSE(Prefs::HasKey(SaveController::SAVE_KEYS_KEY));
    // With deleteAll false both keys must still be there; with true both must be gone.
    EXPECT_EQ(Prefs::HasKey(LegalTerms::KEY), !deleteAll);
    EXPECT_EQ(Prefs::HasKey(SaveController::FAKE_DEVICE_ID_KEY), !deleteAll);
    // The partial wipe leaves two keys behind. Clearing them lets the next pass start from its own
    // seed alone.
    Prefs::DeleteAll();
  }
}

TEST_F(SystemControlsTest, ClearingTheDownloadsStoresTheSaveBeforeQuitting) {
  LaunchGame({{std::string(ConstantLoader::SECONDARY_CONSTANTS_KEY), "{}"}});
  for (const char* file : {"levels.csv", "temp_levels.csv", "manifest.json", "temp_constants.csv"}) {
    DataFolder::Write(file, "x");
  }
  // Set before the tap and not stored by the test itself, so the row found further down shows that
  // the tap had the save written.
  SaveController::SetInt("NUM_GAMES", 4, SaveLocation::LocalAndCloud);

  Tap(SpawnControl("ClearDownloadDataButton: {}"));
  EXPECT_TRUE(Application::isQuitting());
  for (const char* file : {"levels.csv", "temp_levels.csv", "manifest.json", "temp_constants.csv"}) {
    EXPECT_FALSE(DataFolder::Exists(file)) << file;
  }
  // On the disk already, before the game has ended.
  Database stored(DataFolder::PathOf("prefs.db"));
  // Queries the file through a connection of its own instead of asking Prefs, so a value held only
  // in memory would not count. SELECT 1 gives one row for a matching key and none for a missing
  // one.
  EXPECT_TRUE(stored.Run("SELECT 1 FROM prefs WHERE key = 'SECONDARY_CONSTANTS'").empty());
  EXPECT_EQ(stored.Run("SELECT 1 FROM prefs WHERE key = 'NUM_GAMES'").size(), 1u);
}

// Follows the id from the real one through two random ones to a new login, checking at each stage
// that no full id reaches the log.
TEST_F(SystemControlsTest, AFakeIdIsFreshEachTapShownMaskedAndLogsInAsAnotherPlayer) {
  LaunchGame();
  // Gives the login time to finish; the player id is an optional that stays empty until there is
  // one.
  RunSeconds(2);
  const std::optional<std::string> realPlayer = BackendLoader::instance()->backendID();
  ASSERT_TRUE(realPlayer);
  Node& control = SpawnControl("RandomizeFakeDeviceID: {text: ^Face/Label}");
  // substr(28) drops the first 28 characters, which leaves the last four of a 32-character id. It
  // throws for an id shorter than 28.
  EXPECT_EQ(LabelOf(control), "Real Device ID (press to randomize):\n****" + Device::uniqueId().substr(28));

  std::vector<std::string> ids;
  for (int tap = 0; tap < 2; ++tap) {
    Tap(control);
    const std::string id = Prefs::GetString(SaveController::FAKE_DEVICE_ID_KEY);
    EXPECT_EQ(id.size(), 32u);
    // npos means that no character falls outside the allowed set.
    EXPECT_EQ(id.find_first_not_of(RandomizeFakeDeviceID::ID_CHARACTERS), std::string::npos) << id;
    EXPECT_EQ(LabelOf(control), "Fake Device ID (press to randomize):\n****" + id.substr(28));
    EXPECT_FALSE(Logged(id));
    ids.push_back(id);
  }
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_FALSE(Logged(Device::uniqueId()));

  // The second tap's id is the one in the prefs now, so this launch logs in with ids[1] and that
  // is the one looked for in the log.
  RelaunchGame();
  RunSeconds(2);
  const std::optional<std::string> fakePlayer = BackendLoader::instance()->backendID();
  ASSERT_TRUE(fakePlayer);
  EXPECT_NE(*fakePlayer, *realPlayer);
  EXPECT_FALSE(Logged(ids[1]));
}

// Starts with the pref already asking for the console, so that the build flag alone decides the
// first half. The second half checks the button that switches the pref.
TEST_F(SystemControlsTest, TheConsoleShowsOnlyInADevelopmentBuild) {
  Prefs::SetInt(StateController::SHOW_DEBUG_CONSOLE, 1);
  LaunchGame();
  EXPECT_FALSE(LogConsole::isShown());
  // A direct call must not get round the build check either.
  LogConsole::Show();
  EXPECT_FALSE(LogConsole::isShown());

  Relaunch();
  // Has to come between Relaunch and StartUp, so that startup already finds a development build
  // when it reads the pref.
  Application::SetDevelopment(true);
  StartUp();
  ASSERT_TRUE(LogConsole::isShown());
  // The tests run with the log's output off, as the game does once the events controller wakes.
  Log::Info("[Test] A line while the output is off");
  // Called by hand to bring the label up to date without running a whole frame.
  Scenes::Find<LogConsole>()->LateUpdate();
  const Label& lines = Scenes::FindNode("Lines")->RequireComponent<Label>();
  EXPECT_TRUE(Contains(lines.text(), "[Test] A line while the output is off")) << lines.text();
  // An entry's later lines are what tells the error: they stay.
  Log::Info("[Test] Two lines:\nthe reason");
  Scenes::Find<LogConsole>()->LateUpdate();
  // The line break is shown as a space, which keeps the entry on one row with its reason.
  EXPECT_TRUE(Contains(lines.text(), "[Test] Two lines: the reason")) << lines.text();

  Node& control = SpawnControl("OpenDebugConsoleButton: {text: ^Face/Label}");
  EXPECT_EQ(LabelOf(control), "Debug Console: ENABLED");
  // The first tap hides the console and stores 0, the second brings it back. The scene load after
  // that must not take it away.
  Tap(control);
  EXPECT_FALSE(LogConsole::isShown());
  EXPECT_EQ(Prefs::GetInt(StateController::SHOW_DEBUG_CONSOLE), 0);
  EXPECT_EQ(LabelOf(control), "Debug Console: DISABLED");
  Tap(control);
  EXPECT_TRUE(LogConsole::isShown());
  LoadGameplayScene();
  EXPECT_TRUE(LogConsole::isShown());
}

TEST_F(SystemControlsTest, TheBalanceTestTagIsHeldOnceWhileSwitchedOn) {
  LaunchGame();
  Node& control = SpawnControl("DataBalanceTestButton: {text: ^Face/Label}");
  // A reference to the loader's own list, so each count below sees what the tap just did. After
  // the relaunch the loader is asked for again instead.
  std::vector<std::string>& tags = DataLoader::instance()->gameDataTags;
  // Ends switched on, so the pref is present for the relaunch below.
  for (const bool isOn : {true, false, true}) {
    Tap(control);
    EXPECT_EQ(std::ranges::count(tags, "balance_test"), isOn ? 1 : 0);
    EXPECT_EQ(Prefs::HasKey("DATA_BALANCE_TEST"), isOn);
    EXPECT_EQ(LabelOf(control), isOn ? "Use Balance Test: True" : "Use Balance Test: False");
  }
  // A switch already on when the loader was made.
  RelaunchGame();
  // Off, then on again, through two separate controls. If the off tap left behind the tag the
  // loader had from launch, the count would be 2.
  Tap(SpawnControl("DataBalanceTestButton: {}"));
  Tap(SpawnControl("DataBalanceTestButton: {}"));
  EXPECT_EQ(std::ranges::count(DataLoader::instance()->gameDataTags, "balance_test"), 1);
}

TEST_F(SystemControlsTest, TheTestExceptionIsOneFaultAndTheGameGoesOn) {
  // Announced before the launch, as the fault raised below is part of the test.
  expectedFaults = 1;
  LaunchGame();
  Tap(SpawnControl("ForceExceptionButton: {}"));
  EXPECT_EQ(Faults::count(), 1);
  EXPECT_TRUE(Logged(ForceExceptionButton::MESSAGE));
  // A further second of play shows that the fault does not repeat and that the scene is still
  // running.
  RunSeconds(1);
  EXPECT_EQ(Scenes::activeName(), "Scarvale");
  EXPECT_EQ(Faults::count(), 1);
}

// The popup may say whether the client is initialized, but the key given to it must not appear in
// the text.
TEST_F(SystemControlsTest, TheMediationDebuggerTellsTheStateButNeverTheKey) {
  LaunchGame();
  // The button becomes interactable once the ad client is ready, so a few frames pass before it is
  // checked.
  RunFrames(4);
  Node& control = SpawnControl("ShowMediationDebuggerButton: {button: ^}");
  EXPECT_TRUE(control.RequireComponent<Button>().interactable());
  Tap(control);
  RunFrames(30);
  const Ref<GenericTextPopup> popup = PopupController::instance()->genericTextPopup();
  ASSERT_TRUE(popup->node().activeInHierarchy());
  const std::string shown = popup->node().Find("Panel/Content/Description")->RequireComponent<Label>().text();
  EXPECT_TRUE(Contains(shown, "Initialized: yes")) << shown;
  EXPECT_FALSE(Contains(shown, "local-ad-client-key")) << shown;
}

/// Never becomes ready, as a mediation does with no network.
class SilentAdClient : public AdClient {
 public:
  void Initialize(const Setup&) override {}
  // Constant, so the button stays disabled however many frames run.
  bool isInitialized() const override { return false; }
};

TEST_F(SystemControlsTest, TheMediationDebuggerWaitsForTheAdClient) {
  // Must precede the launch, so the game starts with this client. Ownership moves to AdClient.
  AdClient::SetCurrent(std::make_unique<SilentAdClient>());
  LaunchGame();
  RunFrames(4);
  Node& control = SpawnControl("ShowMediationDebuggerButton: {button: ^}");
  EXPECT_FALSE(control.RequireComponent<Button>().interactable());
  // Calls the control directly because its button is disabled. This reaches the control's own
  // check, which logs a line and opens no popup.
  control.RequireComponent<ShowMediationDebuggerButton>().OnClick();
  RunFrames(30);
  EXPECT_TRUE(Logged("[Debug] The ad client is not ready"));
  EXPECT_FALSE(PopupController::instance()->genericTextPopup()->node().activeInHierarchy());
}

TEST_F(SystemControlsTest, TheLanguagesPanelComesAndGoesAndOutlastsAReload) {
  LaunchGame();
  Node& control = SpawnControl("ShowLocalizationPopupButton: {localizationPopupPrefab: UI/Debug/LocalizationPanel}");
  Tap(control);
  // Loaded with the panel open: exactly one label afterwards means that the panel was neither lost
  // nor doubled.
  LoadGameplayScene();
  ASSERT_EQ(Scenes::FindAll<CurrentLanguageLabel>().size(), 1u);
  const Label& language = Scenes::FindNode("Language")->RequireComponent<Label>();
  EXPECT_EQ(language.text(), "Language: English (en)");
  // Next goes from en to ar and Previous goes back. The label reference is kept, so the second
  // text check shows that the label follows the change.
  Scenes::FindNode("Next")->RequireComponent<Button>().Click();
  EXPECT_EQ(Localization::language().code, "ar");
  EXPECT_EQ(language.text(), "Language: Arabic (ar)");
  Scenes::FindNode("Previous")->RequireComponent<Button>().Click();
  EXPECT_EQ(Localization::language().code, "en");

  // Another control closes the panel that the first one opened, so whether it is open cannot be a
  // state of the control itself.
  Tap(SpawnControl("ShowLocalizationPopupButton: {localizationPopupPrefab: UI/Debug/LocalizationPanel}"));
  RunFrames();
  EXPECT_TRUE(Scenes::FindAll<CurrentLanguageLabel>().empty());
}

// The forced orientation holds for the running game and is not stored: the relaunch comes back in
// landscape with the canvas flag cleared.
TEST_F(SystemControlsTest, PortraitLastsUntilTheNextLaunch) {
  LaunchGame();
  Tap(SpawnControl("ForcePortraitButton: {}"));
  RunFrames(2);
  EXPECT_EQ(Display::orientation(), ScreenOrientation::Portrait);
  EXPECT_TRUE(CanvasSettings::isForcePortrait());
  EXPECT_EQ(Scenes::activeName(), "Scarvale");

  RelaunchGame();
  EXPECT_EQ(Display::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_FALSE(CanvasSettings::isForcePortrait());
}

}  // namespace
}  // namespace sv
