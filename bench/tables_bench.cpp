// What the game's tables and records cost at a launch, and at the scene load before every run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/controllers/state_controller.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "gamedata/data_loader.h"
#include "garage/model/inventory.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

/// A launch on a data folder of its own, past the tutorial and with nothing loaded yet.
class Launch {
 public:
  explicit Launch(bool hasSheets) {
    fs::create_directories(folder);
    engine.emplace(EngineOptions{.dataFolder = folder});
    Log::SetOutputEnabled(false);
    Prefs::SetInt(StateController::TUTORIAL_STATE_KEY, static_cast<int>(StateController::TutorialState::Done));
    if (!hasSheets) return;
    fs::copy(Content::folder() + "/sheets", folder);
    Prefs::SetInt(DataLoader::LAST_VERSION_DOWNLOADED_KEY, 1);
  }

  ~Launch() {
    engine.reset();
    fs::remove_all(folder);
  }

  /// The controllers wake inside the call, so the pass has run by its end.
  Node& LoadControllers() { return Instantiate(*Content::FindTemplate("Game/Controllers")); }

  /// Runs the frame that follows the pass, which loads the main inventory at a launch.
  void Settle() { engine->Frame(0); }

  /// After a frame, as a scene would have.
  void Unload(Node& controllers) {
    Settle();
    controllers.SetActive(false);
    Destroy(controllers);
    engine->Frame(0);
  }

 private:
  fs::path folder = fs::temp_directory_path() / fmt::format("scarvale-bench-{}", getpid());
  std::optional<Engine> engine;
};

void FirstLoadOfTables(benchmark::State& state) {
  std::optional<Launch> launch;
  for (auto _ : state) {
    state.PauseTiming();
    launch.emplace(state.range(0));
    state.ResumeTiming();
    launch->LoadControllers();
    Inventory::mainInventory();
  }
  if (Faults::count() > 0) state.SkipWithError("the game counted a fault");
}
BENCHMARK(FirstLoadOfTables)->ArgName("sheets")->DenseRange(0, 1)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Whether any of the lines logged since `since` says that a sheet was read, or a template made anew. Built-in
/// templates come from the content's cache, which a reload does not empty.
bool ReadATable(uint64_t since) {
  const std::deque<LogLine>& lines = Log::recent();
  const auto fresh = std::min<uint64_t>(Log::count() - since, lines.size());
  return std::any_of(lines.end() - static_cast<std::ptrdiff_t>(fresh), lines.end(), [](const LogLine& line) {
    return line.text.find("from CSV") != std::string::npos || line.text.find("from template") != std::string::npos ||
           line.text.ends_with(" Done.") || line.text.find("Initializing...") != std::string::npos;
  });
}

void ControllersPassOnReload(benchmark::State& state) {
  Launch launch(state.range(0));
  Node* controllers = &launch.LoadControllers();
  launch.Settle();
  const uint64_t firstLines = Log::count();
  for (auto _ : state) {
    state.PauseTiming();
    launch.Unload(*controllers);
    state.ResumeTiming();
    controllers = &launch.LoadControllers();
  }
  if (ReadATable(firstLines)) state.SkipWithError("a reload read a table again");
  if (Faults::count() > 0) state.SkipWithError("the game counted a fault");
}
BENCHMARK(ControllersPassOnReload)->ArgName("sheets")->DenseRange(0, 1)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
