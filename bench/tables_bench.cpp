// What the game's tables and records cost at a launch, and at the scene load before every run.

#include <benchmark/benchmark.h>
#include <unistd.h>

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

  void Unload(Node& controllers) {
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

void ControllersPassOnReload(benchmark::State& state) {
  Launch launch(state.range(0));
  Node* controllers = &launch.LoadControllers();
  for (auto _ : state) {
    state.PauseTiming();
    launch.Unload(*controllers);
    state.ResumeTiming();
    controllers = &launch.LoadControllers();
  }
  if (Faults::count() > 0) state.SkipWithError("the game counted a fault");
}
BENCHMARK(ControllersPassOnReload)->ArgName("sheets")->DenseRange(0, 1)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
