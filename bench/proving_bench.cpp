// What a frame of the proving ground costs, beside Box2D alone stepping the same bodies for the same game time; and
// what a frame of a crowded stretch of the run's world costs beside the Box2D step inside it.
//
// Each run loads Test/Proving twice, in the same way (with three more copies of its course, for four times the bodies),
// and lets the joints take hold. Box2D alone steps the first one's world, and the second one plays, for the same game
// time. A copy of the world would start without what Box2D keeps from step to step (the contacts and their impulses,
// the joints' impulses, how long each body has been still, the order of it all), and would soon play another game:
// then the two costs differ by whatever the ball happened to hit. The counters give both in milliseconds for each
// second of play, their ratio, the most draw calls in a frame, and what the frames allocate once the ball is gone and
// everything has come to rest.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <new>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/world/physics_world.h"
#include "engine/prelude.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace {

std::atomic<bool> isCounting = false;
std::atomic<long> allocations = 0;

void* Allocate(std::size_t size) {
  if (isCounting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace sv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr float STEP_SECONDS = 0.02f;
/// Long enough for the ball to plough through most of the first course.
constexpr int PLAYED_FRAMES = 900;
constexpr int SETTLING_FRAMES = 180;
constexpr int RESTING_FRAMES = 120;
/// What the course's copies are laid out by.
constexpr Vec2 COURSE_END{280, -60};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A node that the benchmark works. Throws, which ends the run with the message, when the scene has lost it.
Node& FindNode(std::string_view name) {
  Node* node = Scenes::FindNode(name);
  if (!node) throw std::runtime_error(fmt::format("Test/Proving has no node {}", name));
  return *node;
}

/// A launch on a data folder of its own, in the proving ground with `courses` copies of its course.
class ProvingGround {
 public:
  explicit ProvingGround(int courses) {
    fs::create_directories(folder);
    engine.emplace(EngineOptions{.dataFolder = folder, .seed = 1, .now = 1736164800});
    Log::SetOutputEnabled(false);
    Scenes::Load("Test/Proving");
    engine->Frame(FRAME_SECONDS);
    if (courses > 1) FindNode("End").SetActive(false);
    const Node& course = *Content::FindTemplate("Proving/Course");
    for (int i = 1; i < courses; ++i) Instantiate(course, {.position = COURSE_END * static_cast<float>(i)});
    // Joints take hold with the next step.
    for (int i = 0; i < 3; ++i) engine->Frame(FRAME_SECONDS);
  }

  ~ProvingGround() {
    engine.reset();
    fs::remove_all(folder);
  }

  void Frame() { engine->Frame(FRAME_SECONDS); }

 private:
  fs::path folder = fs::temp_directory_path() / fmt::format("scarvale-bench-{}", getpid());
  std::optional<Engine> engine;
};

// Apart, so that a profiler can count the two alone: valgrind --tool=callgrind --toggle-collect='*StepBare*'
// --toggle-collect='*PlayFrames*' build/scarvale-bench --benchmark_filter=Proving, on a copy without debug sections
// (objcopy --strip-debug) if valgrind cannot read them.
[[gnu::noinline]] void StepBare(b2World& world, const PhysicsSettings& settings) {
  for (int i = RoundToInt(PLAYED_FRAMES * FRAME_SECONDS / STEP_SECONDS); i > 0; --i) {
    world.Step(STEP_SECONDS, settings.velocityIterations, settings.positionIterations);
  }
}

/// The most draw calls in a frame.
[[gnu::noinline]] int PlayFrames(ProvingGround& ground) {
  int mostDrawCalls = 0;
  for (int i = 0; i < PLAYED_FRAMES; ++i) {
    ground.Frame();
    mostDrawCalls = std::max(mostDrawCalls, Rendering::drawList().drawCallCount());
  }
  return mostDrawCalls;
}

void ProvingGroundFrames(benchmark::State& state) {
  const int courses = static_cast<int>(state.range(0));
  double engineMs = 0, engineSolverMs = 0, bareMs = 0;
  long restingAllocations = 0;
  int mostDrawCalls = 0, bodies = 0, joints = 0;
  bool isSameGame = true;
  for (auto _ : state) {
    uint64_t bareHash = 0;
    {
      ProvingGround twin(courses);
      b2World& world = PhysicsWorld::Get().box2d;
      bodies = world.GetBodyCount();
      joints = world.GetJointCount();
      // The engine's choice of what meets what stays, and nothing hears of the contacts.
      world.SetContactListener(nullptr);
      const auto bareStart = Clock::now();
      StepBare(world, Content::Get<PhysicsSettings>("Settings/Physics"));
      bareMs += MillisecondsSince(bareStart);
      bareHash = Physics::Hash();
    }

    ProvingGround ground(courses);
    const double solverAtStart = Physics::solverMilliseconds();
    const auto start = Clock::now();
    mostDrawCalls = std::max(mostDrawCalls, PlayFrames(ground));
    engineMs += MillisecondsSince(start);
    engineSolverMs += Physics::solverMilliseconds() - solverAtStart;
    // Nothing in the scene pushes a body once the ball is on its way, so Box2D alone must have gone the same way.
    isSameGame = isSameGame && Physics::Hash() == bareHash;

    // A steady frame: the ball is taken away, and what it threw has landed or gone.
    FindNode("Ball").SetActive(false);
    for (int i = 0; i < SETTLING_FRAMES; ++i) ground.Frame();
    allocations = 0;
    isCounting = true;
    for (int i = 0; i < RESTING_FRAMES; ++i) ground.Frame();
    isCounting = false;
    restingAllocations += allocations;
  }
  if (Faults::count() > 0) state.SkipWithError("the game counted a fault");
  if (!isSameGame) state.SkipWithError("the played world went another way than Box2D alone");

  const double runs = static_cast<double>(state.iterations());
  const double playedSeconds = PLAYED_FRAMES * FRAME_SECONDS * runs;
  state.counters["bodies"] = bodies;
  state.counters["joints"] = joints;
  state.counters["frameMsPerSecond"] = engineMs / playedSeconds;
  state.counters["engineBox2dMsPerSecond"] = engineSolverMs / playedSeconds;
  state.counters["bareBox2dMsPerSecond"] = bareMs / playedSeconds;
  state.counters["frameOverBare"] = engineMs / bareMs;
  state.counters["drawCalls"] = mostDrawCalls;
  state.counters["restingAllocationsPerFrame"] = static_cast<double>(restingAllocations) / (RESTING_FRAMES * runs);
}
BENCHMARK(ProvingGroundFrames)->ArgName("courses")->Arg(1)->Arg(4)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv

namespace sv {
namespace {

/// The boulder ploughs through the crowd at full throttle. Apart, like `PlayFrames`, for a profiler to count.
[[gnu::noinline]] int PlayCrowd(Engine& engine) {
  BoulderInputController& input = Boulder::Instance()->input();
  int mostDrawCalls = 0;
  for (int i = 0; i < PLAYED_FRAMES; ++i) {
    input.wasSet = true;
    input.isPushing = true;
    engine.Frame(FRAME_SECONDS);
    mostDrawCalls = std::max(mostDrawCalls, Rendering::drawList().drawCallCount());
  }
  return mostDrawCalls;
}

/// Twelve buildings with their zombies, crates and barrels, which the boulder ploughs through at full throttle.
void WorldCrowdFrames(benchmark::State& state) {
  double engineMs = 0, engineSolverMs = 0;
  int mostDrawCalls = 0;
  for (auto _ : state) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("scarvale-bench-world-{}", getpid());
    fs::create_directories(folder);
    std::optional<Engine> engine(std::in_place, EngineOptions{.dataFolder = folder, .seed = 1, .now = 1736164800});
    Log::SetOutputEnabled(false);
    Scenes::Load("Test/WorldCrowd");
    for (int i = 0; i < 3; ++i) engine->Frame(FRAME_SECONDS);

    const double solverAtStart = Physics::solverMilliseconds();
    const auto start = Clock::now();
    mostDrawCalls = std::max(mostDrawCalls, PlayCrowd(*engine));
    engineMs += MillisecondsSince(start);
    engineSolverMs += Physics::solverMilliseconds() - solverAtStart;
    engine.reset();
    fs::remove_all(folder);
  }
  if (Faults::count() > 0) state.SkipWithError("the game counted a fault");

  const double playedSeconds = PLAYED_FRAMES * FRAME_SECONDS * static_cast<double>(state.iterations());
  state.counters["frameMsPerSecond"] = engineMs / playedSeconds;
  state.counters["box2dMsPerSecond"] = engineSolverMs / playedSeconds;
  state.counters["frameOverBox2d"] = engineMs / engineSolverMs;
  state.counters["drawCalls"] = mostDrawCalls;
}
BENCHMARK(WorldCrowdFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
