/*
 * Runs one launch of the game frame by frame. A frame takes in time, input, network answers and
 * posted work first, then runs the physics steps, the updates, layout and drawing, and ends with
 * what had to wait for the finished picture. The order matters, since a stage reads what the
 * earlier ones left behind. Posted callbacks sit behind a mutex, because other threads may add to
 * them.
 */
#include "engine/engine.h"

#include <chrono>
#include <mutex>

#include "engine/animation/tween.h"
#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/device/application.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/world/steps.h"
#include "engine/render/frame_timings.h"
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
  std::mutex postMutex;
  std::vector<std::function<void()>> posted;
  Event<> frameEnding;
};

}  // namespace

Engine::Engine(const EngineOptions& options) {
  Random::Seed(options.seed);
  Time::SetWallClock(options.now);
  if (options.dataFolder.empty()) return;
  // No destructor runs for an object whose constructor throws, so the globals made so far have to
  // go here.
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
  // Set before the work starts, so a listener of `quitting` that calls this again, or the
  // destructor after an explicit call, returns at once.
  if (std::exchange(isShutDown, true)) return;
  Application::Quit();
  Application::quitting().Raise();
  Scenes::DestroyEverything();
  detail::Strand::StopAll();
  Prefs::Flush();
}

void Engine::Frame(double realSeconds) {
  const auto began = std::chrono::steady_clock::now();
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
  FrameTimings::Record(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
}

void Engine::RunSteps() {
  // A frame may hold no step or several; interpolation follows once, after the last.
  while (Time::NextStep()) {
    PhysicsSteps::Begin();
    LifeCycle::RunFixedUpdates();
    PhysicsSteps::Simulate();
    detail::Strand::ResumeDue(ResumePoint::AfterStep);
  }
  PhysicsSteps::Interpolate();
}

void Engine::Post(std::function<void()> callback) {
  FrameWork& work = Global<FrameWork>();
  const std::scoped_lock lock(work.postMutex);
  work.posted.push_back(std::move(callback));
}

void Engine::RunPosted() {
  FrameWork& work = Global<FrameWork>();
  std::vector<std::function<void()>> due;
  {
    // Swapped out under the lock but run outside it: a callback may post again without a deadlock,
    // and its work waits for the next frame.
    const std::scoped_lock lock(work.postMutex);
    due.swap(work.posted);
  }
  for (const auto& callback : due) Faults::Guard(nullptr, callback);
}

Event<>& Engine::frameEnding() { return Global<FrameWork>().frameEnding; }

}  // namespace sv
