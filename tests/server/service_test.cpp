/*
 * Exercises the whole service through Send, which either hands a Request straight to
 * Service::Answer or makes a real HTTP call over loopback. Each ServiceTest case runs once in each
 * way and has to see the same behaviour. Call wraps Send for JSON calls that should succeed, while
 * expected refusals go through Send and ErrorCode. The clock stands at START until a test adds to
 * now, which the service reads through a callback. Operator tests open Operations on the same data
 * folder while the service is running and then look for the change in its replies.
 */
#include "server/service.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/zip.h"
#include "server/http_front.h"
#include "server/operations.h"

namespace sv::server {
namespace {

using Json = nlohmann::ordered_json;

const std::string TOKEN = "scarvale-development-7f3c";
// The value is a whole number of days, 20816 * 86400, so tests can add seconds and know exactly
// when the day turns.
constexpr int64_t START = 1798502400;  // 2026-12-29T00:00:00Z, a Tuesday.

std::string ContentFolder() { return SCARVALE_SOURCE_DIR "/content/server"; }

/// A fresh service on a folder of its own, reached in-process or over loopback HTTP.
class ServiceTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart, and the counter does so for
    // the fixtures within one process. A folder left behind under the same name is removed before
    // the service opens.
    folder = std::filesystem::temp_directory_path() /
             ("scarvale-service-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    Start();
  }

  void TearDown() override {
    Stop();
    std::filesystem::remove_all(folder);
  }

  // Also called after Stop to open the same folder again, so it must not clear any data. The clock
  // callback captures the fixture, so a later change to now is seen without a restart.
  void Start() {
    service = std::make_unique<Service>(Service::Options{
        .dataFolder = folder.string(), .contentFolder = ContentFolder(), .now = [this] { return now; }});
    if (GetParam()) {
      front = std::make_unique<HttpFront>(*service);
      // Port 0 lets the system pick a free one, and Listen returns which. The port has to be known
      // before a client can connect.
      port = front->Listen("127.0.0.1", 0);
      front->ServeInBackground();
    }
  }

  void Stop() {
    // The front was built on a reference to the service, so it has to go first.
    front.reset();
    service.reset();
  }

  Reply Send(const std::string& path, const std::string& body, const std::string& session = "",
             const std::string& token = TOKEN, const std::string& method = "POST") {
    if (!GetParam()) {
      Request request{.method = method, .path = path, .body = body, .appToken = token, .session = session};
      // Answer takes the path and the query apart. Here the split is done by hand, or the question
      // mark and what follows would count as part of the path.
      const size_t question = path.find('?');
      if (question != std::string::npos) {
        request.path = path.substr(0, question);
        request.query = path.substr(question + 1);
      }
      return service->Answer(request);
    }
    httplib::Client client("127.0.0.1", port);
    httplib::Headers headers{{"X-App-Token", token}, {"X-Session", session}};
    const auto result =
        method == "GET" ? client.Get(path, headers) : client.Post(path, headers, body, "application/json");
    // No reply at all becomes status 0, which no HTTP reply has. A failed connection then shows up
    // as a wrong status, and the empty result is not dereferenced.
    if (!result) return {.status = 0};
    return {.status = result->status, .body = result->body};
  }

  Json Call(const std::string& name, const Json& body, const std::string& session) {
    // A bare {} as the argument makes a null Json, which would be sent as the word null. The
    // service wants an object, so null is sent as an empty one.
    const Reply reply = Send("/api/" + name, body.is_null() ? "{}" : body.dump(), session);
    EXPECT_EQ(reply.status, 200) << name << ": " << reply.body;
    return Json::parse(reply.body);
  }

  // A reply without an error object makes at throw, so a call that wrongly succeeds fails the test
  // here.
  int ErrorCode(const Reply& reply) { return Json::parse(reply.body).at("error").at("code"); }

  /// Logs a new device in and answers its session.
  std::string LogIn(const std::string& device) {
    return Call("login", {{"deviceId", device}, {"platform", "IOS"}}, "").at("session");
  }
  std::string PlayerOf(const std::string& session) { return Call("playerDetails", {}, session).at("playerId"); }

  static inline int counter = 0;
  std::filesystem::path folder;
  int64_t now = START;
  std::unique_ptr<Service> service;
  std::unique_ptr<HttpFront> front;
  int port = 0;
};

TEST_P(ServiceTest, ADeviceKeepsItsPlayerAndASessionOutlivesARestart) {
  const Json first = Call("login", {{"deviceId", "device-a"}, {"platform", "IOS"}}, "");
  const Json again = Call("login", {{"deviceId", "device-a"}, {"platform", "IOS"}}, "");
  EXPECT_EQ(first["playerId"], again["playerId"]);
  // Each login gives a new session, though the player stays the same for the device.
  EXPECT_NE(first["session"], again["session"]);
  EXPECT_EQ(first["session"].get<std::string>().size(), 32u);

  // The restart opens the same folder with a new Service, so the session can only be found again
  // if it was stored on disk.
  Stop();
  Start();
  EXPECT_EQ(PlayerOf(first["session"]), first["playerId"].get<std::string>());

  // Only hashes are kept, so the file never holds the device id or a session.
  std::ifstream file(folder / "service.db", std::ios::binary);
  // The raw bytes are searched, so it doesn't matter in which table or page a value might have
  // landed.
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(bytes.find("device-a"), std::string::npos);
  EXPECT_EQ(bytes.find(first["session"].get<std::string>()), std::string::npos);
}

TEST_P(ServiceTest, EveryCallChecksTheAppTokenAndAllButLoginTheSession) {
  const std::string session = LogIn("device-a");
  // Status and code are both listed because neither follows from the other: 1007 comes with 400,
  // 404 and 413, and 401 comes with 1004 or 6002. A missing session and an unknown one differ in
  // their code alone.
  struct Case {
    const char* what;
    std::string path, body, session, token;
    int status, code;
  } cases[] = {
      {"wrong token", "/api/playerDetails", "{}", session, "nope", 401, 1004},
      {"login with a wrong token", "/api/login", R"({"deviceId":"d"})", "", "", 401, 1004},
      {"no session", "/api/playerDetails", "{}", "", TOKEN, 401, 6002},
      {"unknown session", "/api/playerDetails", "{}", "0123456789abcdef0123456789abcdef", TOKEN, 401, 1004},
      {"bad JSON", "/api/setPlayerData", "{\"key\":", session, TOKEN, 400, 1007},
      {"JSON that is no object", "/api/setPlayerData", "[1,2]", session, TOKEN, 400, 1007},
      {"a key of the wrong type", "/api/getPlayerDataAttachment", R"({"key":7})", session, TOKEN, 400, 1007},
      {"an oversized body", "/api/setPlayerData", std::string(Service::MAX_BODY_BYTES + 1, ' '), session, TOKEN, 413,
       1007},
      {"an unknown call", "/api/dropTables", "{}", session, TOKEN, 404, 1011},
      {"a call whose name is no UTF-8", "/api/scores\xcf\xcfPlayer", "{}", session, TOKEN, 404, 1011},
      {"an unknown board", "/api/addScore", R"({"key":"NOPE","score":1})", session, TOKEN, 404, 1007},
      {"an unknown script", "/api/runScript", R"({"key":"rm -rf"})", session, TOKEN, 404, 1007},
      {"a lock that is no number", "/api/setPlayerData", R"({"key":"k","value":1,"writeLock":"x"})", session, TOKEN,
       400, 1007},
  };
  for (const Case& c : cases) {
    const Reply reply = Send(c.path, c.body, c.session, c.token);
    EXPECT_EQ(reply.status, c.status) << c.what;
    EXPECT_EQ(ErrorCode(reply), c.code) << c.what;
  }
  // The service goes on.
  EXPECT_EQ(PlayerOf(session).size(), 32u);
}

TEST_P(ServiceTest, HostileKeysArePlainDataAndNoPlayerReachesAnother) {
  const std::string alice = LogIn("device-a"), bob = LogIn("device-b");
  // One key carries SQL, one climbs out of a folder and one is ordinary. All three must come back
  // as they were stored.
  for (const std::string key : {"x'); DROP TABLE records; --", "../../service.db", "data"}) {
    Call("setPlayerData", {{"key", key}, {"value", "EMPTY"}, {"attachment", "alice's " + key}}, alice);
    EXPECT_EQ(Call("getPlayerDataAttachment", {{"key", key}}, alice)["attachment"], "alice's " + key);
    EXPECT_EQ(Call("getPlayerData", {{"keys", {key}}}, bob)["records"].size(), 0u) << key;
    EXPECT_EQ(ErrorCode(Send("/api/getPlayerDataAttachment", Json{{"key", key}}.dump(), bob)), 1007);
    // The delete is answered with 200 although Bob has no such record. The next call checks that
    // Alice's record of the same key is still there.
    Call("deletePlayerData", {{"key", key}}, bob);
    EXPECT_EQ(Call("getPlayerData", {{"keys", {key}}}, alice)["records"].size(), 1u) << key;
  }
  // The database lies in the data folder, so a package path that climbs upwards must find nothing,
  // whether the dots and slash are plain or percent-encoded.
  EXPECT_EQ(Send("/packages/../service.db", "", "", "", "GET").status, 404);
  EXPECT_EQ(Send("/packages/%2e%2e%2fservice.db", "", "", "", "GET").status, 404);
}

TEST_P(ServiceTest, AWriteLockBelowTheRecordsOrNoneIsStale) {
  const std::string session = LogIn("device-a");
  const auto send = [&](const Json& lock) {
    Json body = {{"key", "data"}, {"value", "EMPTY"}, {"attachment", "{}"}};
    // A null lock leaves the member out altogether, which stands for a client that has never seen
    // the record.
    if (!lock.is_null()) body["writeLock"] = lock;
    return Send("/api/setPlayerData", body.dump(), session);
  };
  // Without a lock the first write passes because there is no record yet. The same request a
  // moment later is stale.
  const Reply first = send(nullptr);
  ASSERT_EQ(first.status, 200);
  const std::string lock = Json::parse(first.body)["writeLock"];
  EXPECT_EQ(ErrorCode(send(nullptr)), 7001);
  EXPECT_EQ(ErrorCode(send("0")), 7001);

  const Reply accepted = send(lock);
  ASSERT_EQ(accepted.status, 200);
  const std::string next = Json::parse(accepted.body)["writeLock"];
  // Locks travel as strings but are compared as numbers, since as text 10 would sort before 9.
  EXPECT_GT(std::stoll(next), std::stoll(lock));
  // The lock that was just accepted has been used up: the write raised the record's lock above it.
  EXPECT_EQ(ErrorCode(send(lock)), 7001);

  // A lock above the record's is accepted, and the new one exceeds it.
  const Reply ahead = send("100");
  ASSERT_EQ(ahead.status, 200);
  EXPECT_GT(std::stoll(Json::parse(ahead.body)["writeLock"].get<std::string>()), 100);
}

TEST_P(ServiceTest, RecordsKeepTheirValueAndTellWhetherTheyHaveAnAttachment) {
  const std::string session = LogIn("device-a");
  Call("setPlayerData", {{"key", "rewards"}, {"value", Json::array({{{"gems", 1}, {"coins", 2}, {"message", "hi"}}})}},
       session);
  Call("setPlayerData", {{"key", "data"}, {"value", "EMPTY"}, {"attachment", R"({"COINS":5})"}}, session);
  const Json records = Call("getPlayerData", {{"keys", {"rewards", "data", "absent"}}}, session)["records"];
  // Three keys were asked for and two records come back. The absent key is left out and is no
  // error.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["value"][0]["message"], "hi");
  EXPECT_FALSE(records[0]["hasAttachment"]);
  EXPECT_TRUE(records[1]["hasAttachment"]);
  // The time comes from the fixture's clock, so it can be compared exactly.
  EXPECT_EQ(records[1]["modified"], "2026-12-29T00:00:00Z");
}

TEST_P(ServiceTest, ADisplayNameIsStoredAsSentOrRefused) {
  const std::string alice = LogIn("device-a"), bob = LogIn("device-b");
  // A code of 0 stands for an accepted name. The limit is tested from both sides, with 21
  // characters refused and 20 accepted, and control characters are refused both as single bytes
  // and as the two-byte form of U+0085.
  struct Case {
    std::string name;
    int code;
  } cases[] = {
      {"", 1007},         {"   ", 1007},        {"twenty-one characters", 1007}, {"tab\there", 1007},
      {"bell\x07", 1007}, {"c1\xC2\x85", 1007}, {" Ünïcødé name ", 0},           {"exactly twenty chars", 0},
  };
  for (const Case& c : cases) {
    const Reply reply = Send("/api/setDisplayName", Json{{"displayName", c.name}}.dump(), alice);
    if (c.code) {
      EXPECT_EQ(ErrorCode(reply), c.code) << c.name;
    } else {
      EXPECT_EQ(reply.status, 200) << c.name;
      // The stored name is compared with its outer spaces, so a service that trimmed it would fail
      // here.
      EXPECT_EQ(Call("playerDetails", {}, alice)["displayName"], c.name);
    }
  }
  // Alice holds this name because it was the last one accepted in the loop. A name in use has its
  // own code, 2006, apart from the 1007 for a malformed one.
  EXPECT_EQ(ErrorCode(Send("/api/setDisplayName", R"({"displayName":"exactly twenty chars"})", bob)), 2006);
  // One's own name again is no clash.
  EXPECT_EQ(Send("/api/setDisplayName", R"({"displayName":"exactly twenty chars"})", alice).status, 200);
}

TEST_P(ServiceTest, ABoardKeepsTheBestScoreAndTiesGoToTheEarlier) {
  const std::string a = LogIn("a"), b = LogIn("b"), c = LogIn("c"), nobody = LogIn("d");
  const auto post = [&](const std::string& session, int score) {
    Call("addScore", {{"key", "ENDLESS_DISTANCE"}, {"score", score}}, session);
  };
  // The clock moves on between the two scores of 500, so A holds it 10 seconds longer than B. Had
  // A's later repeat of 500 renewed its time, B would take rank 2.
  post(a, 500);
  now += 10;
  post(b, 500);
  post(c, 900);
  post(c, 100);  // worse, so ignored
  now += 10;
  post(a, 500);  // equal, so it keeps its earlier time
  const auto rank = [&](const std::string& session) {
    return Call("playerScore", {{"key", "ENDLESS_DISTANCE"}}, session)["rank"].get<int>();
  };
  EXPECT_EQ(rank(c), 1);
  EXPECT_EQ(rank(a), 2);
  EXPECT_EQ(rank(b), 3);
  // A player without a score gets rank 0 and no error, and can still read the board around them.
  EXPECT_EQ(rank(nobody), 0);

  const Json around = Call("scoresAroundPlayer", {{"key", "ENDLESS_DISTANCE"}}, nobody);
  EXPECT_EQ(around["rank"], 0);
  ASSERT_EQ(around["entries"].size(), 3u);
  EXPECT_EQ(around["entries"][0]["score"], 900);
  EXPECT_EQ(around["entries"][2]["total"], 3);
  // This board never resets, so it has no periods to list.
  EXPECT_EQ(Call("resetPeriods", {{"key", "ENDLESS_DISTANCE"}, {"page", 1}}, a)["periods"].size(), 0u);
}

TEST(Periods, StartAtMidnightUtcOnTheirDay) {
  // The second number of a weekly reset is its weekday, counted from Sunday as 0. START is a
  // Tuesday, so a Wednesday board began 6 days earlier. From the epoch, a Thursday, the last
  // Sunday is 4 days back, which makes the start negative.
  struct Case {
    Reset reset;
    int64_t at, start;
  } cases[] = {
      {{Reset::Kind::Never}, START + 5000, 0},
      {{Reset::Kind::Daily}, START + 86399, START},
      {{Reset::Kind::Daily}, START + 86400, START + 86400},
      {{Reset::Kind::Weekly, 2}, START + 3600, START},              // a Tuesday board on Tuesday
      {{Reset::Kind::Weekly, 1}, START + 3600, START - 86400},      // a Monday board on Tuesday
      {{Reset::Kind::Weekly, 3}, START + 3600, START - 6 * 86400},  // a Wednesday board on Tuesday
      {{Reset::Kind::Weekly, 0}, 0, -4 * 86400},                    // the epoch was a Thursday
  };
  for (const Case& c : cases) EXPECT_EQ(c.reset.PeriodStart(c.at), c.start) << c.at;
  EXPECT_EQ(ParseIsoDate("2026-12-29T00:00:00.000Z"), START);
  // Text that is no date gives an empty optional and does not throw.
  EXPECT_EQ(ParseIsoDate("yesterday"), std::nullopt);
  EXPECT_EQ(IsoDate(START), "2026-12-29T00:00:00Z");
}

TEST_P(ServiceTest, PastPeriodsStayReadableOnAResettingBoard) {
  // The content's boards are all of one kind, so this one is added by a folder of its own.
  const auto content = folder.parent_path() / (folder.filename().string() + "-content");
  std::filesystem::create_directories(content);
  std::filesystem::copy(ContentFolder(), content, std::filesystem::copy_options::recursive);
  // The copied board list is replaced by one with a daily board. The temporary stream closes at
  // the end of the statement, so the file is complete before the new service reads it.
  std::ofstream(content / "leaderboards.json") << R"({"boards":[{"key":"EVENT","reset":"daily"}]})";
  // The fixture's service has to let go of the data folder before a second one opens it with the
  // other content.
  Stop();
  service = std::make_unique<Service>(Service::Options{
      .dataFolder = folder.string(), .contentFolder = content.string(), .now = [this] { return now; }});
  if (GetParam()) {
    front = std::make_unique<HttpFront>(*service);
    port = front->Listen("127.0.0.1", 0);
    front->ServeInBackground();
  }

  const std::string a = LogIn("a");
  Call("addScore", {{"key", "EVENT"}, {"score", 40}}, a);
  // One day on, a new period has begun in which the player has no score yet.
  now += 86400;
  EXPECT_EQ(Call("playerScore", {{"key", "EVENT"}}, a)["rank"], 0);
  // A moment inside a period is enough to name it, so one second past its start finds the earlier
  // day.
  EXPECT_EQ(Call("playerScore", {{"key", "EVENT"}, {"period", IsoDate(START + 1)}}, a)["rank"], 1);
  const Json periods = Call("resetPeriods", {{"key", "EVENT"}, {"page", 1}}, a)["periods"];
  // The current period comes first in the list, although nobody has scored in it.
  EXPECT_EQ(periods[0]["start"], IsoDate(START + 86400));
  // The folder lies beside the data folder, not within it, so TearDown would leave it behind.
  std::filesystem::remove_all(content);
}

TEST_P(ServiceTest, ScriptsCatalogPackagesAndTheFeederAnswer) {
  const std::string session = LogIn("a");
  EXPECT_EQ(Call("runScript", {{"key", "GET_TIME"}}, session)["output"]["ServerDate"], "2026-12-29T00:00:00Z");
  // Before an operator sets this entry it already has a definition with empty custom data, while
  // an unknown key gives an empty list.
  EXPECT_EQ(Call("metadataDefinitions", {{"key", "GAME_DATA_VALUES"}}, session)["definitions"][0]["customData"],
            Json::object());
  EXPECT_EQ(Call("metadataDefinitions", {{"key", "NOPE"}}, session)["definitions"].size(), 0u);
  EXPECT_EQ(Call("zipPackageDefinitions", {{"key", "GAME_DATA_1"}}, session)["definitions"].size(), 0u);

  const auto sheets = folder / "sheets";
  std::filesystem::create_directories(sheets);
  // Each sheet needs a file before Publish can pack them, and one line of text is enough for the
  // check below.
  for (const char* sheet : Operations::SHEETS) std::ofstream(sheets / sheet) << "header\n";
  Operations operations(folder.string());
  // Publish returns the number of the new version. Unchanged sheets still make a second one.
  EXPECT_EQ(operations.Publish(sheets.string()), 1);
  EXPECT_EQ(operations.Publish(sheets.string()), 2);
  operations.SetCatalogEntry("GAME_DATA_VALUES", R"({"FUEL":"3"})");

  // The running service shows what Operations wrote without a restart, and the newest version
  // leads the manifest.
  const Json versions = Call("metadataDefinitions", {{"key", "GAME_DATA_VERSIONS"}}, session)["definitions"][0];
  EXPECT_EQ(versions["customData"]["manifest"][0]["key"], "GAME_DATA_2");
  EXPECT_EQ(versions["customData"]["manifest"][1]["key"], "GAME_DATA_1");
  EXPECT_EQ(Call("metadataDefinitions", {{"key", "GAME_DATA_VALUES"}}, session)["definitions"][0]["customData"]["FUEL"],
            "3");
  const Json package = Call("zipPackageDefinitions", {{"key", "GAME_DATA_2"}}, session)["definitions"][0];
  EXPECT_EQ(package["customData"]["version"], 2);
  const Reply zip = Send(package["packages"]["Default"]["url"], "", "", "", "GET");
  ASSERT_EQ(zip.status, 200);
  const auto files = Zip::Unpack(zip.body);
  ASSERT_TRUE(files);
  EXPECT_EQ(files->size(), 5u);
  EXPECT_EQ(files->at("constants.csv"), "header\n");

  EXPECT_EQ(Json::parse(Send("/configuration-feeder/config?protocolVersion=2.0&coordinate.appId=1&coordinate.platform="
                             "android",
                             "", "", "", "GET")
                            .body)["last"],
            "0.1.0");
  const Reply client = Send("/configuration-feeder/clientId", "appId=1", "", "");
  EXPECT_EQ(client.body.size(), 32u);
  // With a data version in the query the reply is a bare version string, not JSON. The query with
  // a client id below gets an object.
  EXPECT_EQ(
      Send("/configuration-feeder/config?coordinate.appId=1&coordinate.dataVersion=0.0.0", "", "", "", "GET").body,
      "1.0.0");
  EXPECT_TRUE(Json::parse(Send("/configuration-feeder/config?coordinate.appId=1&coordinate.clientId=" + client.body, "",
                               "", "", "GET")
                              .body)
                  .is_object());
}

TEST_P(ServiceTest, TheNewestDataVersionIsServedAsAFileServerWould) {
  const auto get = [&](const std::string& path) { return Send(path, "", "", "", "GET"); };
  // Before the first Publish there is no manifest, and the answer is 404, not an empty document.
  EXPECT_EQ(get("/data/manifest.json").status, 404);
  Operations operations(folder.string());
  const auto sheets = folder / "sheets";
  std::filesystem::create_directories(sheets);
  for (const std::string levels : {"first", "second"}) {
    // Each sheet holds its own file name, so a mix-up between two addresses would show in the
    // text.
    for (const char* sheet : Operations::SHEETS) std::ofstream(sheets / sheet) << sheet << "\n";
    // Written after the loop, which fills this file as well, so that the two versions differ in
    // their levels.
    std::ofstream(sheets / "levels.csv") << levels;
    operations.Publish(sheets.string());
  }

  const Reply reply = get("/data/manifest.json");
  ASSERT_EQ(reply.status, 200);
  const Json manifest = Json::parse(reply.body);
  EXPECT_EQ(manifest["version"], 2);
  EXPECT_EQ(manifest["groups"], Json::array());
  // Over HTTP each sheet has the whole address that the caller reached the service at; in-process its path.
  const std::string base = GetParam() ? "http://127.0.0.1:" + std::to_string(port) : "";
  const std::pair<const char*, std::string> members[] = {{"url_boulderstats", "boulder_stats.csv\n"},
                                                         {"url_weaponstats", "weapon_stats.csv\n"},
                                                         {"url_weapondata", "weapon_data.csv\n"},
                                                         {"url_levels", "second"},
                                                         {"url_constants", "constants.csv\n"}};
  for (const auto& [member, text] : members) {
    const std::string url = manifest["main"][member];
    ASSERT_TRUE(url.starts_with(base + "/data/2/")) << url;
    // Send adds the host and port itself, so they are cut off here. In-process the base is empty
    // and the address stays whole.
    const Reply sheet = get(url.substr(base.size()));
    EXPECT_EQ(sheet.status, 200) << url;
    EXPECT_EQ(sheet.body, text) << url;
  }
  // An earlier version's sheets stay there for a game that is part of the way through them.
  EXPECT_EQ(get("/data/1/levels.csv").body, "first");

  // Only a sheet of a published package is served.
  for (const std::string path : {"/data/2/../service.db", "/data/2/service.db", "/data/x/levels.csv",
                                 "/data/3/levels.csv", "/data/2", "/data/../service.db", "/data/2/%2e%2e"}) {
    EXPECT_EQ(get(path).status, 404) << path;
  }
  std::ofstream(folder / "one.zip", std::ios::binary) << Zip::Pack({{"constants.csv", "c"}});
  operations.SetPackage("GAME_DATA_2", (folder / "one.zip").string(), R"({"version": 2})");
  // Replacing the package changes what the addresses of version 2 answer: a sheet that the new
  // package lacks is gone and is not taken from the old one.
  EXPECT_EQ(get("/data/2/constants.csv").body, "c");
  EXPECT_EQ(get("/data/2/levels.csv").status, 404);
}

TEST_P(ServiceTest, OperatorsSendGiftsGroupsAndForcedSaves) {
  const std::string session = LogIn("a");
  const std::string player = PlayerOf(session);
  Operations operations(folder.string());
  operations.SendGift(player, 100, 5, "Sorry about the crash");
  // The second gift is added behind the first, so gifts that the player has not yet collected are
  // kept.
  operations.SendGift(player, 0, 1, "And one more");
  const Json gifts = Call("getPlayerData", {{"keys", {"rewards"}}}, session)["records"][0]["value"];
  ASSERT_EQ(gifts.size(), 2u);
  EXPECT_EQ(gifts[0]["coins"], 100);
  EXPECT_EQ(gifts[1]["message"], "And one more");

  operations.AssignGroup(player, "SHOP_TEST", "B");
  EXPECT_EQ(Call("activeCampaigns", {}, session)["test"]["groupKey"], "B");
  // Empty names take the player out of the test, and the reply then carries null in its place.
  operations.AssignGroup(player, "", "");
  EXPECT_TRUE(Call("activeCampaigns", {}, session)["test"].is_null());

  // The lock is kept from before the forced save, to play a game that doesn't know of it yet.
  const std::string lock =
      Call("setPlayerData", {{"key", "data"}, {"value", "EMPTY"}, {"attachment", "{}"}}, session)["writeLock"];
  std::ofstream(folder / "save.json") << R"({"COINS":999})";
  operations.ForceSave(player, (folder / "save.json").string());
  EXPECT_EQ(Call("getPlayerDataAttachment", {{"key", "data"}}, session)["attachment"], R"({"COINS":999})");
  // The record's value, until now a plain string, tells the game that this save was forced.
  EXPECT_EQ(Call("getPlayerData", {{"keys", {"data"}}}, session)["records"][0]["value"],
            Json({{"conflictType", "FORCED_SUPPORT"}}));
  // The game's next upload with its old lock meets the forced save.
  EXPECT_EQ(ErrorCode(Send("/api/setPlayerData",
                           Json{{"key", "data"}, {"value", "EMPTY"}, {"attachment", "{}"}, {"writeLock", lock}}.dump(),
                           session)),
            7001);

  EXPECT_THROW(operations.SendGift("no-such-player", 1, 1, ""), std::runtime_error);
  // Valid JSON, but an array. A save has to be an object, so it is refused before it can replace
  // the player's data.
  std::ofstream(folder / "bad.json") << "[1]";
  EXPECT_THROW(operations.ForceSave(player, (folder / "bad.json").string()), std::runtime_error);
  EXPECT_THROW(operations.Publish((folder / "missing").string()), std::runtime_error);
}

TEST_P(ServiceTest, TheAuthoredEventComesWithItsPackageAndAWeeklyBoardThatResetsWithIt) {
  const std::string session = LogIn("a");
  const Json event =
      Call("metadataDefinitions", {{"key", "ACTIVE_EVENT_1_4"}}, session)["definitions"][0]["customData"];
  EXPECT_EQ(event["isActive"], 1);
  EXPECT_EQ(event["resetInterval"], 1);
  EXPECT_EQ(event["resetTimeOfDay"], 0);
  // Tickets for several runs, 30 at most, and they come back over time.
  EXPECT_GE(event["startingEnergy"], 3);
  EXPECT_LE(event["startingEnergy"], event["maxEnergy"]);
  EXPECT_LE(event["maxEnergy"], 30);
  EXPECT_GT(event["energyGainAmount"], 0);
  EXPECT_GT(event["energyGainDuration"], 0);
  // Every place from the first on earns something: the ranges follow on from each other and the last is open.
  int nextPlace = 1;
  for (const Json& reward : event["rewards"]) {
    EXPECT_EQ(reward.contains("rank") ? reward["rank"] : reward["startRank"], nextPlace) << reward;
    EXPECT_GT(reward.value("coins", 0) + reward.value("gems", 0), 0) << reward;
    // A reward names one place with rank, or a range from startRank to endRank. Places 1, 2 to 10
    // and 11 onwards would move nextPlace through 2 and 11 to 0, because a missing endRank counts
    // as -1. A range after an open one would have to start at 0.
    nextPlace = reward.contains("rank") ? reward["rank"].get<int>() + 1 : reward.value("endRank", -1) + 1;
  }
  EXPECT_EQ(nextPlace, 0) << "the last range is open-ended";

  const Json package = Call("zipPackageDefinitions", {{"key", "EVENT_LEVEL_DATA"}}, session)["definitions"][0];
  const Reply zip = Send(package["packages"]["Default"]["url"], "", "", "", "GET");
  ASSERT_EQ(zip.status, 200);
  const auto files = Zip::Unpack(zip.body);
  ASSERT_TRUE(files);
  std::ifstream picture(ContentFolder() + "/packages/EVENT_LEVEL_DATA/eventimage.png", std::ios::binary);
  // The picture in the package must match the authored file byte for byte, so both are read as
  // binary.
  EXPECT_EQ(files->at("eventimage.png"), std::string(std::istreambuf_iterator<char>(picture), {}));
  // The size given is that of the packed download, not of the files in it.
  EXPECT_EQ(package["packages"]["Default"]["size"], zip.body.size());

  // The board's week starts at the event's reset: a score of one cycle is ranked in that cycle alone.
  const std::string board = event["leaderboardKey"];
  Call("addScore", {{"key", board}, {"score", 120}}, session);
  const Json periods = Call("resetPeriods", {{"key", board}, {"page", 1}}, session)["periods"];
  const int64_t cycleStart = *ParseIsoDate(periods[0]["start"]);
  // Day 0 of the epoch was a Thursday, so adding 4 makes Sunday 0. For START this is (20816 + 4) %
  // 7 = 2, a Tuesday.
  EXPECT_EQ((cycleStart / 86400 + 4) % 7, event["resetDayOfWeek"]);
  EXPECT_EQ(cycleStart % 86400, 0);
  // A full week leads into the next cycle whichever weekday the board resets on.
  now += 7 * 86400;
  EXPECT_EQ(Call("playerScore", {{"key", board}}, session)["rank"], 0);
  // One second past the old cycle's start lies within it, and the score is still ranked there.
  EXPECT_EQ(Call("playerScore", {{"key", board}, {"period", IsoDate(cycleStart + 1)}}, session)["rank"], 1);

  // An operator's package of that key takes the authored one's place.
  Zip::Files own = {{"eventimage.png", "other"}};
  std::ofstream(folder / "own.zip", std::ios::binary) << Zip::Pack(own);
  Operations(folder.string()).SetPackage("EVENT_LEVEL_DATA", (folder / "own.zip").string(), "{}");
  // The definition is fetched again after the change, so that the address used is the one that
  // belongs to the new package.
  const Json replaced = Call("zipPackageDefinitions", {{"key", "EVENT_LEVEL_DATA"}}, session)["definitions"][0];
  const auto replacedFiles = Zip::Unpack(Send(replaced["packages"]["Default"]["url"], "", "", "", "GET").body);
  ASSERT_TRUE(replacedFiles);
  EXPECT_EQ(replacedFiles->at("eventimage.png"), "other");
}

// False calls the service in-process and true goes through HTTP. The lambda turns the flag into
// the test's name, so a failure tells which way it ran.
INSTANTIATE_TEST_SUITE_P(BothTransports, ServiceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Http" : "InProcess"; });

}  // namespace
}  // namespace sv::server
