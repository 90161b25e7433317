#include "engine/engine.h"

#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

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
}

Engine::~Engine() {
  Scenes::DestroyEverything();
  detail::Strand::StopAll();
  detail::DestroyGlobals();
}

void Engine::Frame(double realSeconds) {
  Time::BeginFrame(realSeconds);
  RunPosted();

  LifeCycle::RunStarts();

  RunSteps();

  LifeCycle::RunUpdates();
  detail::Strand::ResumeDue(ResumePoint::AfterUpdate);

  LifeCycle::RunLateUpdates();

  detail::Strand::ResumeDue(ResumePoint::EndOfFrame);
  frameEnding().Raise();
  Scenes::EndFrame();
}

void Engine::RunSteps() {
  while (Time::NextStep()) {
    LifeCycle::RunFixedUpdates();
    detail::Strand::ResumeDue(ResumePoint::AfterStep);
  }
}

void Engine::Post(std::function<void()> callback) { Global<FrameWork>().posted.push_back(std::move(callback)); }

void Engine::RunPosted() {
  for (const auto& callback : std::exchange(Global<FrameWork>().posted, {})) Faults::Guard(nullptr, callback);
}

Event<>& Engine::frameEnding() { return Global<FrameWork>().frameEnding; }

}  // namespace sv
