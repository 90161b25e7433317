// What a launch costs up to the hub's map and through its first second there, when the login and what follows it are
// answered: with the network on (the game's own service answers) and off.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/controllers/state_controller.h"
#include "engine/device/application_settings.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

constexpr double FRAME_SECONDS = 1.0 / 60;
// At 1/60 of a second a frame this is 20 seconds of game time, after which a launch that never
// arrives is given up.
constexpr int MOST_FRAMES = 1200;
constexpr int FRAMES_ON_THE_HUB = 60;

// No controller yet, another screen on top or a transition still running all count as not shown.
bool IsHubShown() {
  const Ref<UIController> ui = UIController::instance();
  return ui && ui->currentActiveScreen == ScreenType::SagaMap && !ui->isAnimating();
}

void LaunchToHub(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("scarvale-hub-bench-{}", getpid());
  std::optional<Engine> engine;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Emptied for each iteration, so no launch finds what the one before it saved.
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine.emplace(EngineOptions{.dataFolder = folder, .seed = 1, .now = 1736164800});
    Log::SetOutputEnabled(false);
    Network::SetReachable(state.range(0) != 0);
    // Written before the first scene loads, so that the launch finds the tutorial already behind
    // it.
    Prefs::SetInt(StateController::TUTORIAL_STATE_KEY, static_cast<int>(StateController::TutorialState::Done));
    state.ResumeTiming();

    Scenes::Load(ApplicationSettings::Get().firstScene);
    for (frames = 0; frames < MOST_FRAMES && !IsHubShown(); ++frames) engine->Frame(FRAME_SECONDS);
    for (int frame = 0; frame < FRAMES_ON_THE_HUB; ++frame) engine->Frame(FRAME_SECONDS);

    state.PauseTiming();
    // Asked after the extra frames as well, so a hub that showed and then gave way to another
    // screen also ends the run with an error.
    if (!IsHubShown()) state.SkipWithError("the hub never showed");
    if (Faults::count() > 0) state.SkipWithError("the game counted a fault");
    engine->Shutdown();
    engine.reset();
    state.ResumeTiming();
  }
  fs::remove_all(folder);
  // The last iteration's count of frames up to the hub, without the 60 spent on it.
  state.counters["frames"] = frames;
}
BENCHMARK(LaunchToHub)->ArgName("online")->DenseRange(0, 1)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
