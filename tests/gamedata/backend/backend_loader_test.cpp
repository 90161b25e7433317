/*
 * Runs the backend loader against the real service code, from login to scores, player records,
 * packages and nicknames. The first fixture reaches a service inside the game's own process, where
 * answers come within a few frames; the second puts the same service behind loopback HTTP and has
 * to wait in real time. Failures are made by switching the network off, by stopping the server or
 * by damaging served files, and the tests then check the loader's state, its callbacks and its log
 * lines. Server-side data is prepared through operations on the same data folder that the
 * in-process service uses.
 */
#include "gamedata/backend/backend_loader.h"

#include <filesystem>

#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "engine/device/device.h"
#include "engine/net/network.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/storage/zip.h"
#include "engine/ui/canvas_group.h"
#include "gamedata/backend/backend_id_button.h"
#include "gamedata/backend/backend_transport.h"
#include "gamedata/backend/time_controller.h"
#include "gamedata/constant_loader.h"
#include "server/http_front.h"
#include "server/operations.h"
#include "server/service.h"
#include "support/engine_test.h"

namespace sv {
namespace {

// The login retry interval that StartLoader hands to the loader; waits in the tests are multiples
// of it or add a margin to it.
constexpr int RETRY_SECONDS = 2;
constexpr const char* BOARD = "ENDLESS_DISTANCE";

class BackendLoaderTest : public EngineTest {
 protected:
  // Returns after a single round of frames, while the login is still under way, so a test can look
  // at the state before the service answers. The subscription comes after Spawn because the loader
  // itself is passed as its owner, and before the frames run so that no login event is missed.
  BackendLoader& StartLoader() {
    Spawn(
        fmt::format(R"(BackendLoader: {{appTokenDev: scarvale-development-7f3c, appTokenProd: scarvale-production-2b91,
                                         loginAttemptInterval: {}}})",
                    RETRY_SECONDS));
    BackendLoader::EventLogin().Subscribe(BackendLoader::instance(), [this] { ++logins; });
    RunFrames();
    return *BackendLoader::instance();
  }

  // The check does not stop the caller: after a failed login the test goes on with a loader that
  // is not logged in.
  BackendLoader& LoggedIn() {
    BackendLoader& loader = StartLoader();
    RunFrames(4);
    EXPECT_TRUE(loader.isLoggedIn());
    return loader;
  }

  // Matches parts of log lines, so rewording a message in the loader changes these counts.
  static int Count(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(
        Log::recent(), [&](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
  }

  /// The process's open sockets.
  static int Sockets() {
    // Each entry is a link whose target starts with "socket:" for a socket. A descriptor that
    // disappears during the walk sets the error code and leaves an empty path, which adds nothing.
    // The number includes whatever else the process has open, so compare two calls rather than
    // rely on one.
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      count += std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:");
    }
    return count;
  }

  // Login events since the test began; a completed refresh after a nickname change raises the
  // event as well.
  int logins = 0;
};

TEST_F(BackendLoaderTest, ANewDeviceLogsInOnceThroughEveryStep) {
  const int sockets = Sockets();
  BackendLoader& loader = StartLoader();
  EXPECT_EQ(loader.initState(), BackendLoader::InitState::LoggingIn);
  // No value means the name is not known yet; after the login an empty string means that the
  // player has none.
  EXPECT_FALSE(loader.displayName());
  RunFrames(4);
  EXPECT_EQ(loader.initState(), BackendLoader::InitState::Done);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(loader.backendID().value_or("").size(), 32u);
  EXPECT_EQ(loader.displayName(), "");
  EXPECT_FALSE(loader.hasDisplayName());
  EXPECT_FALSE(SaveController::HasKey(BackendLoader::PLAYER_TEST_KEY));
  // The service is the game's own, in its data folder.
  EXPECT_EQ(Sockets(), sockets);
  EXPECT_TRUE(DataFolder::Exists("service.db"));
  // A later scene's copy goes at once.
  Spawn("BackendLoader: {}");
  // These frames would give a surviving second copy time to log in, which the count of one login
  // below would reveal.
  RunFrames(4);
  EXPECT_EQ(BackendLoader::instance(), &loader);
  EXPECT_EQ(Count("[Backend] Logging in."), 1);
  // The identity logs the player in, so it never reaches the log.
  EXPECT_FALSE(Logged(Device::uniqueId()));
}

TEST_F(BackendLoaderTest, AFailedStepIsRetriedFromWhereItFailed) {
  Network::SetReachable(false);
  BackendLoader& loader = StartLoader();
  // Five seconds at a two-second interval hold attempts at about 0, 2 and 4 seconds, hence the
  // three failures below.
  RunSeconds(RETRY_SECONDS * 2.5);
  EXPECT_EQ(loader.initState(), BackendLoader::InitState::None);
  EXPECT_EQ(Count("Logging in fail"), 3);

  // The login goes through, and the network drops before the details come.
  Network::SetReachable(true);
  while (loader.initState() != BackendLoader::InitState::GettingPlayerDetails) RunFrames();
  Network::SetReachable(false);
  RunFrames(2);
  // The state falls back to Login and not to None: the login itself is kept and just the later
  // steps are repeated.
  EXPECT_EQ(loader.initState(), BackendLoader::InitState::Login);

  Network::SetReachable(true);
  RunSeconds(RETRY_SECONDS + 0.5);
  EXPECT_TRUE(loader.isLoggedIn());
  // Still one success after the retry, so the loader did not log in a second time. The login event
  // came once too, after the last step and not after the first.
  EXPECT_EQ(Count("Logging in success"), 1);
  EXPECT_EQ(logins, 1);
}

TEST_F(BackendLoaderTest, TheSavedTestIsReadBeforeTheServiceAnswers) {
  Prefs::Set(BackendLoader::PLAYER_TEST_KEY, R"({"testKey": "colours", "testGroupKey": "red"})");
  BackendLoader& loader = StartLoader();
  // One round of frames has run and the service has not answered, so these values can come from
  // the prefs alone.
  EXPECT_EQ(loader.testKey(), "colours");
  EXPECT_EQ(loader.testGroupKey(), "red");
  RunFrames(4);
  // The service assigned none, so the saved one goes.
  EXPECT_FALSE(loader.testKey());
  EXPECT_FALSE(SaveController::HasKey(BackendLoader::PLAYER_TEST_KEY));

  // The assignment is made behind the loader's back, in the database of the in-process service.
  // The player's id is needed for it, so the first login has to come before.
  server::Operations(DataFolder::path()).AssignGroup(*loader.backendID(), "colours", "blue");
  Relaunch();
  BackendLoader& again = StartLoader();
  RunFrames(4);
  EXPECT_EQ(again.testKey(), "colours");
  EXPECT_EQ(again.testGroupKey(), "blue");
  // The saved text is compared exactly: no spaces, and testKey before testGroupKey.
  EXPECT_EQ(Prefs::GetString(BackendLoader::PLAYER_TEST_KEY), R"({"testKey":"colours","testGroupKey":"blue"})");
}

TEST_F(BackendLoaderTest, TheIdButtonCopiesThePlayerIdAndShowsANoticeForFourSeconds) {
  BackendLoader& loader = LoggedIn();
  Node& popup = Spawn("from: UI/Popups/SettingsPopup");
  popup.SetActive(true);
  BackendIDButton& button = popup.Find("Panel/Footer/PlayerId")->RequireComponent<BackendIDButton>();
  CanvasGroup& notice = popup.Find("Panel/Footer/PlayerId/Copied")->RequireComponent<CanvasGroup>();
  button.OnClick();
  EXPECT_EQ(Device::clipboard(), loader.backendID());
  EXPECT_TRUE(notice.node().activeSelf());
  RunSeconds(1);
  EXPECT_FLOAT_EQ(notice.alpha(), 1);
  // A second click starts the notice over.
  button.OnClick();
  EXPECT_FLOAT_EQ(notice.alpha(), 0);
  // Three seconds after the second click are four after the first, when a notice that had not been
  // restarted would be gone. Another 1.1 seconds make 4.1 since the second click, just past its
  // end.
  RunSeconds(3);
  EXPECT_TRUE(notice.node().activeSelf());
  EXPECT_FLOAT_EQ(notice.alpha(), 1);
  RunSeconds(1.1);
  EXPECT_FALSE(notice.node().activeSelf());
}

TEST_F(BackendLoaderTest, EachQueuedScoreIsSentOnceAndInOrder) {
  // The endless level's board is one that the service keeps.
  EXPECT_EQ(Content::Get<StringVariable>("Variables/Run/EndGameLeaderboardKey").Value(), BOARD);
  BackendLoader& loader = LoggedIn();
  // Two scores at once share one sender, which sends each once.
  loader.EnqueueLeaderboardScore(BOARD, 120);
  loader.EnqueueLeaderboardScore(BOARD, 80);
  // Both scores must be through within these six frames.
  RunFrames(6);
  EXPECT_TRUE(loader.queuedScores().empty());
  EXPECT_EQ(Count("Score sent: ENDLESS_DISTANCE - 120"), 1);
  EXPECT_EQ(Count("Score sent: ENDLESS_DISTANCE - 80"), 1);

  // Offline, a score is tried three times and then waits for the next one.
  Network::SetReachable(false);
  loader.EnqueueLeaderboardScore(BOARD, 300);
  RunFrames(10);
  // The three failures all belong to the score of 300, which stays in the queue afterwards.
  EXPECT_EQ(Count("Send Leaderboard Score Fail"), 3);
  EXPECT_EQ(loader.queuedScores().size(), 1u);
  Network::SetReachable(true);
  RunFrames(10);
  // A returning network does not wake the sender. Enqueuing 200 does, and the waiting 300 goes out
  // with it.
  EXPECT_EQ(loader.queuedScores().size(), 1u);
  loader.EnqueueLeaderboardScore(BOARD, 200);
  RunFrames(6);
  EXPECT_TRUE(loader.queuedScores().empty());
  EXPECT_EQ(Count("Score sent: ENDLESS_DISTANCE - 300"), 1);
  EXPECT_EQ(Count("Score sent: ENDLESS_DISTANCE - 200"), 1);

  // Stays without a value until the callback runs, while a failed call would leave an empty list.
  std::optional<std::vector<ScoreEntry>> entries;
  loader.GetLeaderboard(
      BOARD, [&](const std::vector<ScoreEntry>* list) { entries = list ? *list : std::vector<ScoreEntry>{}; });
  int rank = 0;
  loader.GetLeaderboardRank(BOARD, [&](int answer) { rank = answer; });
  RunFrames(2);
  // Four scores of one player, 120, 80, 300 and 200, make a single entry that holds the best.
  // Ranks start at 1.
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ(entries->front().score, 300);
  EXPECT_EQ(entries->front().playerId, loader.backendID());
  EXPECT_EQ(rank, 1);
}

TEST_F(BackendLoaderTest, EveryCallAnswersAlsoWhenItFails) {
  BackendLoader& loader = LoggedIn();
  std::vector<std::string> answers;
  // Asks seven questions, each adding one word to the answers. The words are compared as a whole
  // list, so a lost answer, a doubled one or a changed order fails the test.
  auto ask = [&] {
    loader.GetLeaderboard(BOARD, [&](const auto* list) { answers.push_back(list ? "list" : "none"); });
    loader.GetLeaderboardRank(BOARD, [&](int rank) { answers.push_back(std::to_string(rank)); });
    // Three outcomes are told apart: no value for a failed call, the minimum date for a board that
    // was never reset, and otherwise the date of the reset.
    loader.GetLeaderboardLastReset(BOARD, [&](std::optional<DateTime> start) {
      answers.push_back(!start ? "none" : *start == DateTime::min() ? "never" : "reset");
    });
    loader.GetZipData("NO_SUCH_PACKAGE",
                      [&](const ZipPackageDefinition* zip) { answers.push_back(zip ? "zip" : "none"); });
    loader.GetCatalogData("NO_SUCH_ENTRY", [&](const Json* data) { answers.push_back(data ? "data" : "none"); });
    loader.GetAPIData("GET_TIME", [&](const Json* output) { answers.push_back(output ? "time" : "none"); });
    loader.GetPlayerData("data", true, [&](bool isOk, const PlayerDataRecord* record, std::optional<std::string>) {
      answers.push_back(!isOk ? "failed" : record ? "record" : "no record");
    });
    RunFrames(3);
  };
  ask();
  // Nothing found is still a successful call: rank 0, the minimum date, and isOk with a null
  // record.
  EXPECT_EQ(answers, (std::vector<std::string>{"list", "0", "never", "none", "none", "time", "no record"}));
  answers.clear();
  Network::SetReachable(false);
  ask();
  // A failed call gives rank -1 and isOk false. For packages and catalog entries the answer is
  // null both here and above, so a caller cannot tell a missing one from a failed call.
  EXPECT_EQ(answers, (std::vector<std::string>{"none", "-1", "none", "none", "none", "none", "failed"}));
}

TEST_F(BackendLoaderTest, RecordsKeepTheirLockAndAttachment) {
  BackendLoader& loader = LoggedIn();
  std::vector<std::string> locks;
  std::optional<int> refusal;
  // A success appends the new lock and a refusal sets the code. Neither is cleared between calls,
  // so the size of the list shows whether the latest call went through.
  auto send = [&](std::optional<std::string> lock) {
    loader.SendPlayerData(
        "data", R"({"PLAYER_COINS":5})", Json("EMPTY"), lock,
        [&](const std::string& newLock) { locks.push_back(newLock); },
        [&](const BackendError& error) { refusal = error.code; });
    RunFrames(2);
  };
  send(std::nullopt);
  ASSERT_EQ(locks.size(), 1u);
  // The record exists by now, so writing it without its lock is refused with 7001. Passing the
  // lock from the first write succeeds and yields a new one.
  send(std::nullopt);
  EXPECT_EQ(refusal, 7001);
  send(locks[0]);
  ASSERT_EQ(locks.size(), 2u);

  std::optional<std::string> attachment;
  loader.GetPlayerData("data", true, [&](bool isOk, const PlayerDataRecord* record, std::optional<std::string> text) {
    // The record carries the lock of the last accepted write, which the next writer has to pass.
    EXPECT_TRUE(isOk && record && record->writeLock == locks[1]);
    attachment = text;
  });
  RunFrames(3);
  EXPECT_EQ(attachment, R"({"PLAYER_COINS":5})");

  // A record from before attachments keeps the save in its value.
  loader.SendPlayerData("old", std::nullopt, Json("legacy save"), std::nullopt, nullptr, nullptr);
  // Lets the write without an attachment, sent with null callbacks, finish before the record is
  // read.
  RunFrames(2);
  loader.GetPlayerData("old", true,
                       [&](bool, const PlayerDataRecord*, std::optional<std::string> text) { attachment = text; });
  RunFrames(3);
  EXPECT_EQ(attachment, "legacy save");

  bool isDeleted = false;
  loader.DeletePlayerData("old", [&](bool isOk) { isDeleted = isOk; });
  RunFrames(2);
  EXPECT_TRUE(isDeleted);
}

TEST_F(BackendLoaderTest, APackageReplacesItsFolderOrChangesNothing) {
  BackendLoader& loader = LoggedIn();
  DataFolder::Write("TestData/old.txt", "old");
  // Packs the files, then registers the archive under the package name with an empty JSON object
  // as its data.
  auto publish = [](const Zip::Files& files) {
    DataFolder::Write("upload.zip", Zip::Pack(files));
    server::Operations(DataFolder::path()).SetPackage("TEST_LEVEL_DATA", DataFolder::PathOf("upload.zip"), "{}");
  };
  std::optional<std::string> folder;
  bool isAnswered = false;
  // Clears the flag first, so that an answer to an earlier download cannot pass for this one.
  auto download = [&] {
    isAnswered = false;
    loader.GetAndDownloadZipData("TEST_LEVEL_DATA", "TestData", [&](const std::string* path) {
      isAnswered = true;
      folder = path ? std::optional(*path) : std::nullopt;
    });
    RunFrames(4);
    EXPECT_TRUE(isAnswered);
  };

  // The service serves what an operator put in its folder, whatever became of it there.
  auto replaceServedFile = [](const std::string& bytes) {
    // Overwrites whatever lies in the packages folder, since the names there are not known to the
    // test. The package's definition stays as it was published.
    for (const auto& file : std::filesystem::directory_iterator(DataFolder::PathOf("packages"))) {
      DataFolder::Write("packages/" + file.path().filename().string(), bytes);
    }
  };

  // No definition; then one whose entry would land beside the folder; then one cut short.
  download();
  EXPECT_FALSE(folder);
  publish({{"level.json", "{}"}});
  // The first entry is harmless and the second climbs out of the target folder; the whole archive
  // is refused, not just the bad entry.
  replaceServedFile(Zip::Pack({{"level.json", "{}"}, {"../escaped.txt", "out"}}));
  download();
  EXPECT_FALSE(folder);
  EXPECT_FALSE(DataFolder::Exists("escaped.txt"));
  const std::string whole = Zip::Pack({{"level.json", "{}"}, {"more.json", "[]"}});
  // A zip keeps its directory at the end, so the first half has lost the list of its files.
  replaceServedFile(whole.substr(0, whole.size() / 2));
  download();
  EXPECT_FALSE(folder);
  // Checked after all three failures: the old file is still there, and level.json, a valid entry
  // in both damaged archives, was not unpacked.
  EXPECT_EQ(DataFolder::Read("TestData/old.txt"), "old");
  EXPECT_FALSE(DataFolder::Exists("TestData/level.json"));

  publish({{"level.json", "{\"seed\": 4}"}, {"sub/more.json", "[]"}});
  download();
  EXPECT_EQ(folder, DataFolder::PathOf("TestData"));
  // The folder is replaced, not merged, so a file that the new package lacks is gone.
  EXPECT_FALSE(DataFolder::Exists("TestData/old.txt"));
  EXPECT_EQ(DataFolder::Read("TestData/level.json"), "{\"seed\": 4}");
  EXPECT_EQ(DataFolder::Read("TestData/sub/more.json"), "[]");
  EXPECT_FALSE(DataFolder::Exists("TEST_LEVEL_DATA.zip"));
}

TEST_F(BackendLoaderTest, TheServerTimeAndRemoteValuesFollowTheLogin) {
  server::Operations(DataFolder::path())
      .SetCatalogEntry("GAME_DATA_VALUES", R"({"data": [{"name": "Speed", "type": "float", "value": "30"}]})");
  Spawn("TimeController: {}");
  // Called for its effect alone, so that the constant loader is there before the login.
  ConstantLoader::instance();
  StartLoader();
  // -1 stands for a server time that is not known yet.
  EXPECT_EQ(TimeController::GetEpochTime(), -1);
  RunFrames(8);
  EXPECT_EQ(TimeController::GetEpochTime(), static_cast<int>(START_TIME));
  // What is stored is the array inside "data", without the object around it.
  EXPECT_EQ(Prefs::GetString(ConstantLoader::SECONDARY_CONSTANTS_KEY),
            R"([{"name":"Speed","type":"float","value":"30"}])");
}

TEST_F(BackendLoaderTest, TheClientReadsEachKindOfAnswer) {
  // A code of 0 marks an answer that should be read as a success.
  struct Case {
    HttpResponse response;
    int code;
  };
  // An error object with a numeric code keeps that code whatever the status. A body that is not
  // the expected JSON becomes UNEXPECTED, even with status 200: an array, a cut-off object, an
  // HTML page or an error without a code.
  const Case cases[] = {
      {{.status = 0, .error = "No network connection"}, BackendError::NO_CONNECTION},
      {{.status = 409, .body = R"({"error": {"code": 2006, "description": "taken"}})", .error = "409"}, 2006},
      {{.status = 400, .body = R"({"error": {"code": 1007, "description": "blank"}})", .error = "400"}, 1007},
      {{.status = 401, .body = R"({"error": {"code": 1004, "description": "token"}})", .error = "401"}, 1004},
      {{.status = 409,
        .body = R"({"error": {"code": 7001, "description": "stale", "data": {"lock": "3"}}})",
        .error = "409"},
       7001},
      {{.status = 502, .body = "<html>Bad gateway</html>", .error = "502"}, BackendError::UNEXPECTED},
      {{.status = 500, .body = R"({"error": "no code"})", .error = "500"}, BackendError::UNEXPECTED},
      {{.status = 200, .body = "[1, 2]"}, BackendError::UNEXPECTED},
      {{.status = 200, .body = "{\"playerId\": \"x\""}, BackendError::UNEXPECTED},
      {{.status = 200, .body = R"({"playerId": "x"})"}, 0},
  };
  for (const Case& test : cases) {
    const BackendResult result = ReadBackendReply(test.response);
    EXPECT_EQ(result.isOk() ? 0 : result.error->code, test.code) << test.response.body;
    // A result holds a value exactly when it is a success.
    EXPECT_EQ(result.isOk(), result.value != nullptr) << test.response.body;
    if (!result.isOk()) EXPECT_FALSE(result.error->description.empty()) << test.response.body;
  }
  // Index 4 is the 7001 answer, the one row with extra data; a row inserted above it would shift
  // the index.
  EXPECT_EQ(Member<std::string>(*ReadBackendReply(cases[4].response).error->data, "lock"), "3");
}

TEST_F(BackendLoaderTest, ANicknameIsSetOnlyWhenLoggedInAndFree) {
  std::optional<int> code;
  // Records 0 for a name that was set. The error is read just on a refusal, when it must not be
  // null.
  auto answer = [&](bool isSet, const BackendError* error) { code = isSet ? 0 : error->code; };
  BackendLoader& first = StartLoader();
  first.SetNickname("Rocky", answer);
  // No frame runs between the call and this check, so the refusal before the login has to come at
  // once.
  EXPECT_EQ(code, BackendError::NO_CONNECTION);

  // Long enough for the login's retries to have ended.
  RunSeconds(RETRY_SECONDS + 1);
  first.SetNickname("Rocky", answer);
  while (code != 0) RunFrames();
  // The new name shows as soon as the service accepts it, while the loader goes back to fetching
  // the player's details and does not count as logged in meanwhile.
  EXPECT_EQ(first.displayName(), "Rocky");
  EXPECT_FALSE(first.isLoggedIn());
  // The refresh that follows fails, and is retried until the login is whole again.
  Network::SetReachable(false);
  RunFrames(2);
  EXPECT_EQ(first.initState(), BackendLoader::InitState::Login);
  Network::SetReachable(true);
  RunSeconds(RETRY_SECONDS + 0.5);
  EXPECT_TRUE(first.isLoggedIn());
  EXPECT_EQ(first.displayName(), "Rocky");
  // One event for the login and one for the refresh, so listeners must cope with more than one per
  // run.
  EXPECT_EQ(logins, 2);

  // Another device wants the same name.
  Relaunch();
  // Set before the loader starts, because the device's identity decides which player logs in.
  Prefs::Set(BackendLoader::FAKE_DEVICE_ID_KEY, "0123456789abcdef0123456789abcdef");
  BackendLoader& second = LoggedIn();
  // An empty name, one of blanks and one of 22 characters are refused with the same code, and a
  // taken name with its own.
  for (const auto& [name, expected] : std::vector<std::pair<std::string, int>>{
           {"Rocky", 2006}, {"", 1007}, {"   ", 1007}, {"a name far over twenty", 1007}, {"Pebble", 0}}) {
    // Without the reset, the code from the previous name could pass for a missing answer.
    code.reset();
    second.SetNickname(name, answer);
    RunFrames(2);
    EXPECT_EQ(code, expected) << name;
  }
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

/// The game against a service that it reaches over loopback HTTP, and that may go away and come back.
class BackendOverHttpTest : public BackendLoaderTest {
 protected:
  // Members are initialised before this body runs, so the folder path is ready. Port 0 lets the
  // system pick a free port, and Listen returns the real one, which goes into the game's URL.
  BackendOverHttpTest() {
    std::filesystem::create_directories(serverFolder);
    StartServer(0);
    Network::SetServerUrl(fmt::format("http://127.0.0.1:{}", port));
  }
  ~BackendOverHttpTest() override {
    // The game lets go of its connections first, or the server waits for them to time out.
    Relaunch();
    StopServer();
    std::filesystem::remove_all(serverFolder);
  }

  // The front refers to the service, so the service is created first and released last in
  // StopServer. A restart passes the earlier port, since the game keeps the URL it was given.
  void StartServer(int wantedPort) {
    service = std::make_unique<server::Service>(server::Service::Options{
        .dataFolder = serverFolder.string(), .contentFolder = SCARVALE_SOURCE_DIR "/content/server", .now = [] {
          return int64_t{1798502400};
        }});
    front = std::make_unique<server::HttpFront>(*service);
    port = front->Listen("127.0.0.1", wantedPort);
    front->ServeInBackground();
  }
  void StopServer() {
    front.reset();
    service.reset();
  }

  /// Frames until the condition holds, each waiting for the answers that have come in real time.
  void RunUntil(const std::function<bool()>& condition) {
    // Waits up to 0.01 seconds for answers per frame over at most 600 frames, about six seconds of
    // waiting. The final check ends this helper alone; the calling test carries on.
    for (int frame = 0; frame < 600 && !condition(); ++frame) {
      Http::AwaitAnswers(0.01);
      RunFrames();
    }
    ASSERT_TRUE(condition());
  }

  // Lies in a folder of its own below the game's data, so a service.db directly in the data folder
  // would betray an in-process service.
  std::filesystem::path serverFolder = std::filesystem::path(DataFolder::path()) / "server";
  std::unique_ptr<server::Service> service;
  std::unique_ptr<server::HttpFront> front;
  int port = 0;
};

TEST_F(BackendOverHttpTest, TheGamePlaysOnWhileTheServerIsAwayAndResumesWhenItReturns) {
  BackendLoader& loader = StartLoader();
  RunUntil([&] { return loader.isLoggedIn(); });
  // The game must not start its own service once it has a server URL.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(DataFolder::path()) / "service.db"));
  std::optional<int> code;
  auto answer = [&](bool isSet, const BackendError* error) { code = isSet ? 0 : error->code; };

  // A server that stops lets its open connections time out, which takes a few seconds.
  StopServer();
  loader.SetNickname("Rocky", answer);
  RunUntil([&] { return code.has_value(); });
  EXPECT_EQ(code, BackendError::NO_CONNECTION);
  EXPECT_FALSE(loader.hasDisplayName());

  // The session outlives the restart, so no new login is needed.
  StartServer(port);
  code.reset();
  loader.SetNickname("Rocky", answer);
  // Waits for the refresh after the new name as well; the code alone would come while the loader
  // is still fetching details.
  RunUntil([&] { return code.has_value() && loader.isLoggedIn(); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Count("Logging in success"), 1);
  EXPECT_EQ(loader.displayName(), "Rocky");
}

}  // namespace
}  // namespace sv
