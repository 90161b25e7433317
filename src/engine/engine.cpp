#include "engine/engine.h"

#include "engine/animation/tween.h"
#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/device/application.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/world/steps.h"
#include "engine/render/rendering.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointers.h"

namespace sv {
namespace {

struct FrameWork {
  std::vector<std::function<void()>> posted;
  Event<> frameEnding;
};

}  // namespace

Engine::Engine(const EngineOptions& options) {
  Random::Seed(options.seed);
  Time::SetWallClock(options.now);
  if (options.dataFolder.empty()) return;
  try {
    DataFolder::Open(options.dataFolder);
    Prefs::Open();
  } catch (...) {
    detail::DestroyGlobals();
    throw;
  }
}

Engine::~Engine() {
  Shutdown();
  detail::DestroyGlobals();
}

void Engine::Shutdown() {
  if (std::exchange(isShutDown, true)) return;
  Application::Quit();
  Application::quitting().Raise();
  Scenes::DestroyEverything();
  detail::Strand::StopAll();
  Prefs::Flush();
}

void Engine::Frame(double realSeconds) {
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  Application::BeginFrame();
  Http::BeginFrame();
  RunPosted();

  LifeCycle::RunStarts();
  Pointers::Dispatch();

  RunSteps();

  LifeCycle::RunUpdates();
  detail::Strand::ResumeDue(ResumePoint::AfterUpdate);
  Tweens::Advance();

  LifeCycle::RunLateUpdates();
  Canvas::FitAll();
  Layout::UpdateAll();
  Rendering::BuildFrame();

  detail::Strand::ResumeDue(ResumePoint::EndOfFrame);
  frameEnding().Raise();
  Scenes::EndFrame();
}

void Engine::RunSteps() {
  while (Time::NextStep()) {
    PhysicsSteps::Begin();
    LifeCycle::RunFixedUpdates();
    PhysicsSteps::Simulate();
    detail::Strand::ResumeDue(ResumePoint::AfterStep);
  }
  PhysicsSteps::Interpolate();
}

void Engine::Post(std::function<void()> callback) { Global<FrameWork>().posted.push_back(std::move(callback)); }

void Engine::RunPosted() {
  for (const auto& callback : std::exchange(Global<FrameWork>().posted, {})) Faults::Guard(nullptr, callback);
}

Event<>& Engine::frameEnding() { return Global<FrameWork>().frameEnding; }

}  // namespace sv
