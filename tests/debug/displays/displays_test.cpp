/*
 * Checks the debug text displays by spawning them and reading their labels. Much of what they show
 * comes from shared state, namely the development flag, the data folder and the backend loader, so
 * the tests set that state first and then spawn, relaunch or re-enable the node to have it read.
 * The tests that change the flag or the player details put them back at the end.
 */
#include "debug/displays/backend_id_text.h"
#include "debug/displays/data_download_version.h"
#include "debug/displays/debug_settings_button.h"
#include "debug/displays/debug_settings_text.h"
#include "debug/displays/fps_display.h"
#include "engine/base/strings.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/storage/data_folder.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/data_loader.h"
#include "support/game_test.h"

namespace sv {
namespace {

using DebugDisplaysTest = GameTest;

std::string TextOf(const Node& node) { return node.RequireComponent<Label>().text(); }

TEST_F(DebugDisplaysTest, TheFrameRateAveragesItsLastSecondsOnlyInADevelopmentBuild) {
  Node& hidden = Spawn("from: UI/Debug/FrameRate");
  RunFrames(2);
  EXPECT_FALSE(hidden.activeSelf());

  Application::SetDevelopment(true);
  Node& shown = Spawn("from: UI/Debug/FrameRate\nFPSDisplay: {averageNumSeconds: 3}");
  const FPSDisplay& display = shown.RequireComponent<FPSDisplay>();
  // Whole windows: two at 60 frames a second, a slow one at 30, then two more at 60.
  const auto runWindows = [&](int windows, double frameSeconds) {
    // A window ends when the list of counts changes. That holds once the list is full too, as each
    // new window alters it here: about {60, 60, 30}, then {60, 30, 60}, then {30, 60, 60}. The
    // limit of 200 frames ends the loop if no new count comes.
    for (int i = 0; i < windows; ++i) {
      const std::vector<float> before = display.counts();
      for (int frame = 0; frame < 200 && display.counts() == before; ++frame) engine->Frame(frameSeconds);
    }
  };
  RunFrames();
  runWindows(2, 1.0 / 60);
  runWindows(1, 1.0 / 30);
  runWindows(2, 1.0 / 60);
  EXPECT_TRUE(shown.activeSelf());
  const std::vector<float>& counts = display.counts();
  ASSERT_EQ(counts.size(), 3u) << "the two oldest seconds are dropped";
  EXPECT_NEAR(counts[0], 30, 1);
  EXPECT_NEAR(counts[1], 60, 1);
  EXPECT_NEAR(counts[2], 60, 1);
  const float mean = (counts[0] + counts[1] + counts[2]) / 3;
  // The text pairs the newest count with the mean of the kept ones, about 60 and 50 here.
  EXPECT_EQ(TextOf(shown), fmt::format("{}(a: {})", counts[2], mean));
  Application::SetDevelopment(false);
}

TEST_F(DebugDisplaysTest, TheDataVersionIsTheInstalledManifestsOnceThereIsOne) {
  LaunchGame();
  const std::string label = "from: UI/Debug/Note\nDataDownloadVersion: {}";
  Node& before = Spawn(label);
  RunFrames(2);
  EXPECT_EQ(TextOf(before), "Data Version: NOT LOADED");

  DataFolder::Write(DataLoader::MANIFEST_FILENAME, R"({"version":4})");
  RelaunchGame();
  Node& after = Spawn(label);
  RunFrames(2);
  EXPECT_EQ(TextOf(after), "Data Version: 4");
}

TEST_F(DebugDisplaysTest, TheSettingsShowTheTokenMaskedAndTheAttributionSettingsLast) {
  LaunchGame();
  const std::string text = DebugSettingsText::GetText();
  const std::string& token = BackendLoader::instance()->appToken();
  // Without a token the two masking checks below would show nothing about masking.
  ASSERT_FALSE(token.empty());
  EXPECT_FALSE(Contains(text, token)) << text;
  EXPECT_TRUE(Contains(text, "Backend (token/prod): ****")) << text;
  const std::vector<std::string> lines = Split(text, '\n');
  ASSERT_EQ(lines.size(), 9u) << "eight lines, each ending in a line break";
  EXPECT_TRUE(lines[0].starts_with("Build: "));
  EXPECT_EQ(lines[2], "Debug: False");
  EXPECT_TRUE(lines[3].ends_with("(True)")) << "the shipped build uses the production token";
  EXPECT_EQ(lines[6], "Attribution environment: Sandbox");
  EXPECT_EQ(lines[7], "Attribution log level: Verbose");
}

TEST_F(DebugDisplaysTest, TheSettingsButtonCountsItsTapsAfreshEachTimeItIsEnabled) {
  LaunchGame();
  Node& node = Spawn(R"(
children:
  Target: {from: UI/Debug/Note}
  Button: {from: UI/Debug/Button, DebugSettingsButton: {numClicksToChange: 5, targetText: ../Target}})");
  Node& button = *node.Find("Button");
  Node& target = *node.Find("Target");
  RunFrames();
  const auto tap = [&](int times) {
    for (int i = 0; i < times; ++i) button.RequireComponent<Button>().Click();
  };
  tap(4);
  EXPECT_EQ(TextOf(target), "");
  button.SetActive(false);
  // Re-enabling drops the four taps so far; were they kept, the next tap would be the fifth and
  // fill the text.
  button.SetActive(true);
  tap(4);
  EXPECT_EQ(TextOf(target), "") << "the count starts again";
  tap(1);
  EXPECT_EQ(TextOf(target), DebugSettingsText::GetText());
  // Cleared first, since the text would otherwise already be there from the fifth tap.
  target.RequireComponent<Label>().SetText("");
  tap(1);
  EXPECT_EQ(TextOf(target), DebugSettingsText::GetText()) << "every later tap writes it again";
}

TEST_F(DebugDisplaysTest, TheBackendIdIsShownAndCopiedOnlyOnceThereIsOne) {
  LaunchGame();
  BackendLoader& backend = *BackendLoader::instance();
  // A copy, as the backend's details are replaced below and have to be given back.
  const auto details = backend.playerDetails();
  backend.SetPlayerDetails(std::nullopt);
  Device::SetClipboard("before");
  Node& label = Spawn("from: UI/Debug/Note\nBackendIDText: {prefix: 'id ', suffix: '!'}");
  EXPECT_EQ(TextOf(label), "id None!");
  label.RequireComponent<BackendIDText>().CopyIdToClipboard();
  EXPECT_EQ(Device::clipboard(), "before");
  EXPECT_TRUE(Logged("[BackendIDText] No backend id to copy yet."));

  backend.SetPlayerDetails(PlayerDetails{.playerId = "P-1234"});
  // Switching the node off and on makes the component write its text again with the new details.
  label.SetActive(false);
  label.SetActive(true);
  EXPECT_EQ(TextOf(label), "id P-1234!");
  label.RequireComponent<BackendIDText>().CopyIdToClipboard();
  // The bare id is copied, without the prefix and suffix that the label adds.
  EXPECT_EQ(Device::clipboard(), "P-1234");
  EXPECT_TRUE(Logged("Copy Backend Id:P-1234 to system clipboard"));
  backend.SetPlayerDetails(details);
}

}  // namespace
}  // namespace sv
