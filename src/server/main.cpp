/*
 * Runs either operator commands or the HTTP service, depending on the command line. `Run` parses
 * the options, and when a subcommand is present it hands the values to `Operations` and exits
 * without opening a port. Otherwise it builds a `Service`, puts an `HttpFront` before it and
 * blocks in `Serve` until a signal calls `Stop`. Exceptions from either path end up in `main`,
 * which turns them into one line on standard error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "server/http_front.h"
#include "server/operations.h"
#include "server/service.h"

namespace {

using namespace sv::server;

int64_t RealNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A signal handler receives only the signal's number, so it finds the front through this pointer.
HttpFront* running = nullptr;

void StopOnSignal(int) {
  if (running) running->Stop();
}

int Run(int argc, char** argv) {
  CLI::App app("Scarvale's online service. Its log goes to standard error.");
  std::string dataFolder = ".", contentFolder = sv::Content::folder() + "/server", host = "127.0.0.1";
  int port = 0;
  int64_t startAt = 0;
  std::vector<std::string> appTokens;
  app.add_option("--data-dir", dataFolder, "The service's folder, or a game's")->capture_default_str();
  app.add_option("--port", port, "0 picks a free one")->capture_default_str();
  app.add_option("--host", host, "The address to listen on")->capture_default_str();
  app.add_option("--now", startAt, "Starts the clock at this epoch second")->type_name("EPOCH");
  app.add_option("--content", contentFolder, "The authored defaults")->capture_default_str();
  app.add_option("--app-token", appTokens, "Accept this app token in place of the content's settings");

  // `customData` starts as an empty object, so that a package without `--custom` still stores
  // valid JSON.
  std::string sheets, key, file, customData = "{}", player, message, testKey, groupKey;
  int64_t coins = 0, gems = 0;
  auto* publish = app.add_subcommand("publish", "Publish a folder of the five sheets as the next data version");
  publish->add_option("folder", sheets)->required();
  auto* catalog = app.add_subcommand("catalog", "Set a catalog entry's custom data");
  catalog->add_option("key", key)->required();
  catalog->add_option("json", customData)->required();
  auto* package = app.add_subcommand("package", "Set a zip package");
  package->add_option("key", key)->required();
  package->add_option("zip", file)->required();
  package->add_option("--custom", customData, "Its custom data, as JSON");
  auto* gift = app.add_subcommand("gift", "Send a player a gift");
  gift->add_option("player", player)->required();
  gift->add_option("--coins", coins);
  gift->add_option("--gems", gems);
  gift->add_option("--message", message);
  auto* group = app.add_subcommand("group", "Put a player in an A/B group; no test clears it");
  group->add_option("player", player)->required();
  group->add_option("test", testKey);
  group->add_option("group", groupKey);
  auto* force = app.add_subcommand("force-save", "Replace a player's cloud save with a JSON file");
  force->add_option("player", player)->required();
  force->add_option("save", file)->required();
  // Bad arguments and `--help` return from `Run` here, with the exit code that CLI11 picks.
  CLI11_PARSE(app, argc, argv);

  if (!app.get_subcommands().empty()) {
    Operations operations(dataFolder);
    if (*publish) std::cout << "Published data version " << operations.Publish(sheets) << "\n";
    if (*catalog) operations.SetCatalogEntry(key, customData);
    if (*package) operations.SetPackage(key, file, customData);
    if (*gift) operations.SendGift(player, coins, gems, message);
    if (*group) operations.AssignGroup(player, testKey, groupKey);
    if (*force) operations.ForceSave(player, file);
    return 0;
  }

  // `count` tells `--now 0` from no option at all. The clock goes on running from the given
  // second: `--now 5000` at real time 8000 gives an offset of -3000, so ten seconds later the
  // service reads 5010.
  const int64_t offset = app.count("--now") ? startAt - RealNow() : 0;
  Service service({.dataFolder = dataFolder,
                   .contentFolder = contentFolder,
                   .now = [offset] { return RealNow() + offset; },
                   .appTokens = appTokens});
  // Declared after the service it refers to, so that it is destroyed first.
  HttpFront front(service);
  // `bound` is the port really in use, which `port` does not tell when it is 0.
  const int bound = front.Listen(host, port);
  std::printf("scarvale-server is listening at http://%s:%d\n", host.c_str(), bound);
  // Standard output is buffered when it goes to a pipe, so without the flush a program waiting to
  // read the port would not see the line.
  std::fflush(stdout);
  // Set before the handlers are installed, so that a signal finds a front to stop.
  running = &front;
  std::signal(SIGINT, StopOnSignal);
  std::signal(SIGTERM, StopOnSignal);
  front.Serve();
  sv::Log::Info("[Server] Stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "scarvale-server: %s\n", error.what());
  } catch (...) {
    std::fputs("scarvale-server: an unknown error\n", stderr);
  }
  return 1;
}
