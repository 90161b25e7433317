/*
 * Runs the version check from parsing to popups. Plain tests feed VersionsFile::Parse and
 * CompareVersions with literal text, while the fixture tests launch the game and let a
 * LoopbackService serve a versions.json of their choice. VersionChecker fetches that file, turns
 * it into an EVersionStatus and, for a version that is behind, opens a popup whose closing
 * completes the task. A server is set up after LaunchGame, so the launch itself runs on the game's
 * own content.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/device/app_store.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "services/versioncheck/notify_update_popup.h"
#include "services/versioncheck/version_checker.h"
#include "support/game_test.h"
#include "support/loopback_service.h"
#include "ui/popups/popup_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {
namespace {

class VersionCheckTest : public GameTest {
 protected:
  // Turns an asynchronous check into a plain value by alternating between waiting for HTTP answers
  // and running frames, as the task needs both to advance. The bound of 600 frames is ten seconds
  // of game time, so an answer that never comes can't hang the loop.
  template <class T>
  T Await(const Task<T>& task) {
    for (int frame = 0; frame < 600 && !task.isDone(); ++frame) {
      Http::AwaitAnswers(0.05);
      RunFrames();
    }
    return task.result();
  }

  // Doubled braces are fmt's escape for a literal one: "0.2.0" and "0.1.0" give {"last": "0.2.0",
  // "min": "0.1.0"}.
  static std::string Versions(std::string_view last, std::string_view min) {
    return fmt::format(R"({{"last": "{}", "min": "{}"}})", last, min);
  }
};

TEST(VersionNumberTest, ComponentsCompareInTurnAndAnAbsentOneIsLowest) {
  // Each row holds installed, last, min and the expected status. Components compare as numbers, so
  // 1.10.0 is above 1.9.9. An absent component is below 0: 1.4 is behind 1.4.0 but meets a minimum
  // of 1.4, while 1.2 misses a minimum of 1.2.0.
  const std::tuple<std::string, std::string, std::string, EVersionStatus> cases[] = {
      {"1.4.0", "1.4.0", "1.0.0", EVersionStatus::UP_TO_DATE},
      {"1.10.0", "1.9.9", "1.0", EVersionStatus::UP_TO_DATE},
      {"1.3.9", "1.4.0", "1.3.0", EVersionStatus::UPDATE_AVAILABLE},
      {"1.2.9", "1.4.0", "1.3.0", EVersionStatus::DEPRECATED},
      {"1.4", "1.4.0", "1.4", EVersionStatus::UPDATE_AVAILABLE},
      {"1.2", "1.2.0", "1.2.0", EVersionStatus::DEPRECATED},
      {"2.0.0.1", "2.0.0", "1.0", EVersionStatus::UP_TO_DATE}};
  for (const auto& [installed, last, min, status] : cases) {
    // The extra "notes" field shows that unknown fields don't spoil a file.
    const std::optional<VersionsFile> file =
        VersionsFile::Parse(fmt::format(R"({{"last": "{}", "min": "{}", "notes": 3}})", last, min));
    // Stops the test before the empty optional would be dereferenced.
    ASSERT_TRUE(file) << last << " " << min;
    EXPECT_EQ(VersionChecker::CompareVersions(*file, installed), status) << installed << " " << last << " " << min;
  }
  // A malformed installed version throws, whereas a malformed file gives an empty optional.
  EXPECT_THROW(VersionChecker::CompareVersions(*VersionsFile::Parse(R"({"last": "1.0", "min": "1.0"})"), "beta"),
               std::runtime_error);
}

TEST(VersionNumberTest, AFileWithoutBothVersionsIsNoVersionsFile) {
  // Besides missing fields and text that isn't a JSON object, this covers one component, five
  // components, a sign, a space inside a number and a version given as a JSON number.
  for (const std::string_view text :
       {R"({"last": "1.4.0"})", R"({"last": "1.4.0", "min": "1"})", R"({"last": "1.4.0", "min": "1.0.0.0.0"})",
        R"({"last": "1.-4", "min": "1.0"})", R"({"last": "1. 4", "min": "1.0"})", R"({"last": 1.4, "min": "1.0"})",
        R"(["1.4", "1.0"])", "", "<html>"}) {
    EXPECT_FALSE(VersionsFile::Parse(text)) << text;
  }
}

TEST_F(VersionCheckTest, TheServersVersionsFileGivesEachStatus) {
  LaunchGame();
  // The game's own versions file names this build.
  EXPECT_EQ(Await(VersionChecker::GetVersionStatusAsync()), EVersionStatus::UP_TO_DATE);
  // Has to follow LaunchGame, which sets reachability itself.
  Network::SetReachable(false);
  EXPECT_EQ(Await(VersionChecker::GetVersionStatusAsync()), EVersionStatus::ERROR);
  Network::SetReachable(true);

  // This build lies from 0.1.0 up to but not including 0.2.0, so raising the minimum to 0.2 below
  // turns a suggestion into a demand.
  LoopbackService server({{"versions.json", Versions("0.2.0", "0.1.0")}});
  EXPECT_EQ(Await(VersionChecker::GetVersionStatusAsync()), EVersionStatus::UPDATE_AVAILABLE);
  server.Restart({{"versions.json", Versions("0.3.0", "0.2")}});
  EXPECT_EQ(Await(VersionChecker::GetVersionStatusAsync()), EVersionStatus::DEPRECATED);
  server.Restart({{"versions.json", R"({"last": "0.3.0"})"}});
  EXPECT_EQ(Await(VersionChecker::GetVersionStatusAsync()), EVersionStatus::ERROR);
  EXPECT_EQ(VersionChecker::settings().GetConfigServerUrl(),
            "/configuration-feeder/config?protocolVersion=2.0&coordinate.appId=7301&coordinate.platform=android");
  std::vector<std::string> errors;
  EXPECT_TRUE(VersionChecker::settings().IsValid(errors));
  VersionChecker::settings().SetEnvironment(EEnvironment::DEVELOPMENT);
  // The trailing & makes the match cover the whole id rather than a prefix of it.
  EXPECT_TRUE(Contains(VersionChecker::settings().GetConfigServerUrl(), "coordinate.appId=7302&"));
  VersionChecker::settings().SetEnvironment(EEnvironment::PRODUCTION);
}

TEST_F(VersionCheckTest, ABehindVersionIsAskedToUpdateUntilThePopupCloses) {
  LaunchGame();
  LoopbackService server({{"versions.json", Versions("0.2.0", "0.2.0")}});
  // Opened without a name, the update popups leave the popup stack to the game's own popups.
  PopupController::instance()->PushPopup("OtherPopup");
  // Kept instead of awaited, because the task stays open until the popup is closed further down.
  const Task<> check = VersionChecker::PerformCheckAsync();
  for (int frame = 0; frame < 200 && !Scenes::FindNode("ForceUpdatePopup"); ++frame) {
    Http::AwaitAnswers(0.05);
    RunFrames();
  }
  RunSeconds(0.5);
  // Looked up afresh, since the loop also ends when its 200 frames run out.
  Node* popup = Scenes::FindNode("ForceUpdatePopup");
  ASSERT_TRUE(popup);
  popup->GetComponent<NotifyForceUpdatePopup>()->OpenStore();
  EXPECT_EQ(AppStore::openedPages().back(), "store/apps/details?id=game.scarvale");
  EXPECT_FALSE(check.isDone());

  // A close from code and one from the button come to one close.
  popup->GetComponent<NotifyForceUpdatePopup>()->Hide();
  popup->GetComponent<NotifyForceUpdatePopup>()->Close();
  RunSeconds(0.5);
  EXPECT_TRUE(check.isDone());
  // The one left is OtherPopup, so closing the update popup took nothing off the stack.
  EXPECT_EQ(PopupController::instance()->numActivePopups(), 1);
  RunFrames();
  EXPECT_FALSE(Scenes::FindNode("Version Checker Canvas"));
}

TEST_F(VersionCheckTest, ContinuingToTheGameEndsTheSuggestionAtOnceWithTheMusicBack) {
  LaunchGame();
  const Task<> flow = VersionChecker::DoDefaultFlowAsync(EVersionStatus::UPDATE_AVAILABLE);
  RunSeconds(0.5);
  const Ref<AudioSource> music = SoundManager::Instance()->node().GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(music->volume(), NotifyBasePopup::POPUP_MUSIC_VOLUME);
  Scenes::FindNode("SuggestUpdatePopup")->GetComponent<NotifyOptionalUpdatePopup>()->ContinueToGame();
  // No frame runs between the click and these checks, so the flow must finish and restore the
  // volume inside ContinueToGame. The popup's node is looked for after one more frame.
  EXPECT_TRUE(flow.isDone());
  EXPECT_FLOAT_EQ(music->volume(), NotifyBasePopup::MUSIC_VOLUME);
  RunFrames();
  EXPECT_FALSE(Scenes::FindNode("SuggestUpdatePopup"));
  // With nothing to ask the player, the returned task is already done.
  EXPECT_TRUE(VersionChecker::DoDefaultFlowAsync(EVersionStatus::UP_TO_DATE).isDone());
  EXPECT_TRUE(VersionChecker::DoDefaultFlowAsync(EVersionStatus::ERROR).isDone());
}

}  // namespace
}  // namespace sv
