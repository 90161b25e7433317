// What the online service costs: a player's rank on a crowded board, and 64 games saving and posting scores at once
// over loopback, with a count of what went missing.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/database.h"
#include "server/http_front.h"
#include "server/schema.h"
#include "server/service.h"

namespace {

using namespace sv::server;
using Json = nlohmann::ordered_json;

const std::string TOKEN = "scarvale-development-7f3c";

// A temporary folder, emptied at both ends of its life. The process id in its name keeps two runs
// of the benchmark apart. Declare it before the service that uses it, so that it is destroyed
// after it.
struct Folder {
  Folder(const char* name)
      : path(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

Service MakeService(const Folder& folder) {
  // The clock stands still, so the time the service sees is the same in every run.
  return Service({.dataFolder = folder.path.string(),
                  .contentFolder = SCARVALE_SOURCE_DIR "/content/server",
                  .now = [] { return int64_t{1798502400}; }});
}

// Calls the service directly, with no HTTP between. Only the body comes back, so a caller learns
// of a refusal from what the JSON holds.
std::string Post(Service& service, const std::string& call, const Json& body, const std::string& session) {
  return service.Answer({.path = "/api/" + call, .body = body.dump(), .appToken = TOKEN, .session = session}).body;
}

void RankOnABoardOf100000(benchmark::State& state) {
  Folder folder("scarvale-bench-rank");
  Service service = MakeService(folder);
  const std::string session = Json::parse(Post(service, "login", {{"deviceId", "me"}}, ""))["session"];
  {
    // The rows go straight into the table, in one transaction rather than 100000, and the braces
    // let go of this handle before the timing starts.
    const auto database = OpenDatabase(folder.path.string());
    database->Transact([&] {
      // 7919 and 50000 share no factor, so each score from 0 to 49999 falls to exactly two
      // players: 7 and 50007 both get 5433.
      for (int64_t i = 0; i < 100000; ++i)
        database->Run(
            "INSERT INTO scores(board, period, player, score, at, seq) VALUES ('ENDLESS_DISTANCE', 0, ?, ?, ?, ?)",
            {"p" + std::to_string(i), (i * 7919) % 50000, i, i});
    });
  }
  // Half the board lies ahead, with many ties at the same score.
  Post(service, "addScore", {{"key", "ENDLESS_DISTANCE"}, {"score", 25000}}, session);
  int64_t rank = 0;
  for (auto _ : state) {
    rank = Json::parse(Post(service, "playerScore", {{"key", "ENDLESS_DISTANCE"}}, session))["rank"];
    benchmark::DoNotOptimize(rank);
  }
  state.counters["rank"] = static_cast<double>(rank);
}
BENCHMARK(RankOnABoardOf100000)->Unit(benchmark::kMillisecond);

void SixtyFourClientsOnLoopback(benchmark::State& state) {
  constexpr int CLIENTS = 64;
  int lost = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Folder folder("scarvale-bench-clients");
    Service service = MakeService(folder);
    HttpFront front(service);
    // Port 0 lets the system pick a free one, and the clients connect to the number that comes
    // back.
    const int port = front.Listen("127.0.0.1", 0);
    front.ServeInBackground();
    state.ResumeTiming();

    std::vector<std::thread> clients;
    for (int i = 0; i < CLIENTS; ++i) {
      // Captured by value, since `i` moves on while the thread runs.
      clients.emplace_back([port, i] {
        httplib::Client client("127.0.0.1", port);
        httplib::Headers headers{{"X-App-Token", TOKEN}};
        const auto login = client.Post("/api/login", headers, Json{{"deviceId", "device" + std::to_string(i)}}.dump(),
                                       "application/json");
        // A client that cannot log in posts nothing, and so counts as two lost.
        if (!login || login->status != 200) return;
        headers.emplace("X-Session", Json::parse(login->body)["session"].get<std::string>());
        // The answers to both posts go unread: the rows counted at the end tell what arrived.
        client.Post("/api/setPlayerData", headers,
                    Json{{"key", "data"}, {"value", "EMPTY"}, {"attachment", Json{{"COINS", i}}.dump()}}.dump(),
                    "application/json");
        client.Post("/api/addScore", headers, Json{{"key", "ENDLESS_DISTANCE"}, {"score", i}}.dump(),
                    "application/json");
      });
    }
    for (std::thread& client : clients) client.join();

    state.PauseTiming();
    front.Stop();
    const auto database = OpenDatabase(folder.path.string());
    const auto records = std::get<int64_t>(database->Run("SELECT COUNT(*) FROM records WHERE key = 'data'")[0][0]);
    const auto scores = std::get<int64_t>(database->Run("SELECT COUNT(*) FROM scores")[0][0]);
    // Each client should leave one record and one score, 128 rows in all. With 63 records and 64
    // scores, one is lost. The sum runs over all iterations.
    lost += static_cast<int>(2 * CLIENTS - records - scores);
    state.ResumeTiming();
  }
  state.counters["lost"] = lost;
}
// The work happens on other threads while this one waits in `join`, so its own CPU time would miss
// most of the cost.
BENCHMARK(SixtyFourClientsOnLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
