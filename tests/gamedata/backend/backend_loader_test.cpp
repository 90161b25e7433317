#include "gamedata/backend/backend_loader.h"

#include "core/json.h"
#include "core/save/save_controller.h"
#include "engine/device/device.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "gamedata/backend/backend_transport.h"
#include "support/engine_test.h"

namespace sv {
namespace {

constexpr int RETRY_SECONDS = 2;

class BackendLoaderTest : public EngineTest {
 protected:
  BackendLoader& StartLoader() {
    Spawn(
        fmt::format(R"(BackendLoader: {{appTokenDev: scarvale-development-7f3c, appTokenProd: scarvale-production-2b91,
                                         loginAttemptInterval: {}}})",
                    RETRY_SECONDS));
    BackendLoader::EventLogin().Subscribe(BackendLoader::instance(), [this] { ++logins; });
    RunFrames();
    return *BackendLoader::instance();
  }

  BackendLoader& LoggedIn() {
    BackendLoader& loader = StartLoader();
    RunFrames(4);
    EXPECT_TRUE(loader.isLoggedIn());
    return loader;
  }

  static int Count(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(
        Log::recent(), [&](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
  }

  int logins = 0;
};

TEST_F(BackendLoaderTest, ANewDeviceLogsInOnceThroughEveryStep) {
  BackendLoader& loader = StartLoader();
  EXPECT_EQ(loader.initState(), BackendLoader::InitState::LoggingIn);
  EXPECT_FALSE(loader.displayName());
  RunFrames(4);
  EXPECT_EQ(loader.initState(), BackendLoader::InitState::Done);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(loader.backendID().value_or("").size(), 32u);
  EXPECT_EQ(loader.displayName(), "");
  EXPECT_FALSE(loader.hasDisplayName());
  EXPECT_FALSE(SaveController::HasKey(BackendLoader::PLAYER_TEST_KEY));
  // The identity logs the player in, so it never reaches the log.
  EXPECT_FALSE(Logged(Device::uniqueId()));
}

TEST_F(BackendLoaderTest, AFailedStepIsRetriedFromWhereItFailed) {
  Network::SetReachable(false);
  BackendLoader& loader = StartLoader();
  RunSeconds(RETRY_SECONDS * 2.5);
  EXPECT_EQ(loader.initState(), BackendLoader::InitState::None);
  EXPECT_EQ(Count("Logging in fail"), 3);

  // The login goes through, and the network drops before the details come.
  Network::SetReachable(true);
  while (loader.initState() != BackendLoader::InitState::GettingPlayerDetails) RunFrames();
  Network::SetReachable(false);
  RunFrames(2);
  EXPECT_EQ(loader.initState(), BackendLoader::InitState::Login);

  Network::SetReachable(true);
  RunSeconds(RETRY_SECONDS + 0.5);
  EXPECT_TRUE(loader.isLoggedIn());
  EXPECT_EQ(Count("Logging in success"), 1);
  EXPECT_EQ(logins, 1);
}

TEST_F(BackendLoaderTest, TheSavedTestIsReadBeforeTheServiceAnswers) {
  Prefs::Set(BackendLoader::PLAYER_TEST_KEY, R"({"testKey": "colours", "testGroupKey": "red"})");
  BackendLoader& loader = StartLoader();
  EXPECT_EQ(loader.testKey(), "colours");
  EXPECT_EQ(loader.testGroupKey(), "red");
  RunFrames(4);
  // The service assigned none, so the saved one goes.
  EXPECT_FALSE(loader.testKey());
  EXPECT_FALSE(SaveController::HasKey(BackendLoader::PLAYER_TEST_KEY));
}

TEST_F(BackendLoaderTest, TheClientReadsEachKindOfAnswer) {
  struct Case {
    HttpResponse response;
    int code;
  };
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
    EXPECT_EQ(result.isOk(), result.value != nullptr) << test.response.body;
    if (!result.isOk()) EXPECT_FALSE(result.error->description.empty()) << test.response.body;
  }
  EXPECT_EQ(Member<std::string>(*ReadBackendReply(cases[4].response).error->data, "lock"), "3");
}

TEST_F(BackendLoaderTest, ANicknameIsSetOnlyWhenLoggedInAndFree) {
  std::optional<int> code;
  auto answer = [&](bool isSet, const BackendError* error) { code = isSet ? 0 : error->code; };
  BackendLoader& first = StartLoader();
  first.SetNickname("Rocky", answer);
  EXPECT_EQ(code, BackendError::NO_CONNECTION);

  RunFrames(4);
  first.SetNickname("Rocky", answer);
  RunFrames(2);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(first.displayName(), "Rocky");
  RunFrames(4);
  EXPECT_TRUE(first.isLoggedIn());
  EXPECT_EQ(logins, 2);

  // Another device wants the same name.
  Relaunch();
  Prefs::Set(BackendLoader::FAKE_DEVICE_ID_KEY, "0123456789abcdef0123456789abcdef");
  BackendLoader& second = LoggedIn();
  for (const auto& [name, expected] : std::vector<std::pair<std::string, int>>{
           {"Rocky", 2006}, {"", 1007}, {"   ", 1007}, {"a name far over twenty", 1007}, {"Pebble", 0}}) {
    code.reset();
    second.SetNickname(name, answer);
    RunFrames(2);
    EXPECT_EQ(code, expected) << name;
  }
}

}  // namespace
}  // namespace sv
