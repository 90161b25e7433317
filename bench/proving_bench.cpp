// What a frame of the proving ground costs, beside Box2D alone stepping the same bodies for the same game time; and
// what a frame of a crowded stretch of the run's world costs beside the Box2D step inside it.
//
// Each run loads Test/Proving (with three more copies of its course, for four times the bodies), lets the joints take
// hold, copies Box2D's world as it stands, and then steps the copy and plays the scene for the same game time. The
// counters give both in milliseconds for each second of play, their ratio, the most draw calls in a frame, and what
// the frames allocate once the ball is gone and everything has come to rest.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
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

/// A copy of Box2D's world with nothing of the engine around it, but the engine's own choice of what meets what.
class BareWorld : private b2ContactFilter {
 public:
  explicit BareWorld(b2World& source)
      : world(source.GetGravity()), engineFilter(*source.GetContactManager().m_contactFilter) {
    world.SetContactFilter(this);
    for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) CopyBody(*body);
    for (b2Joint* joint = source.GetJointList(); joint; joint = joint->GetNext()) CopyJoint(*joint);
  }

  void Step(int steps, int velocityIterations, int positionIterations) {
    for (int i = 0; i < steps; ++i) world.Step(STEP_SECONDS, velocityIterations, positionIterations);
  }

  int bodyCount() const { return world.GetBodyCount(); }
  int jointCount() const { return world.GetJointCount(); }

 private:
  void CopyBody(const b2Body& body) {
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    definition.angle = body.GetAngle();
    definition.linearVelocity = body.GetLinearVelocity();
    definition.angularVelocity = body.GetAngularVelocity();
    definition.linearDamping = body.GetLinearDamping();
    definition.angularDamping = body.GetAngularDamping();
    definition.allowSleep = body.IsSleepingAllowed();
    definition.awake = body.IsAwake();
    definition.fixedRotation = body.IsFixedRotation();
    definition.bullet = body.IsBullet();
    definition.enabled = body.IsEnabled();
    definition.gravityScale = body.GetGravityScale();
    b2Body* copy = world.CreateBody(&definition);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2FixtureDef shape;
      shape.shape = fixture->GetShape();
      shape.friction = fixture->GetFriction();
      shape.restitution = fixture->GetRestitution();
      shape.restitutionThreshold = fixture->GetRestitutionThreshold();
      shape.density = fixture->GetDensity();
      shape.isSensor = fixture->IsSensor();
      shape.filter = fixture->GetFilterData();
      shape.userData.pointer = reinterpret_cast<uintptr_t>(fixture);
      copy->CreateFixture(&shape);
    }
    b2MassData mass;
    body.GetMassData(&mass);
    copy->SetMassData(&mass);
    copies[&body] = copy;
  }

  void CopyJoint(b2Joint& joint) {
    b2Body* a = copies.at(joint.GetBodyA());
    b2Body* b = copies.at(joint.GetBodyB());
    switch (joint.GetType()) {
      case e_revoluteJoint: {
        const auto& hinge = static_cast<b2RevoluteJoint&>(joint);
        b2RevoluteJointDef definition;
        definition.bodyA = a;
        definition.bodyB = b;
        definition.localAnchorA = hinge.GetLocalAnchorA();
        definition.localAnchorB = hinge.GetLocalAnchorB();
        definition.referenceAngle = hinge.GetReferenceAngle();
        definition.enableLimit = hinge.IsLimitEnabled();
        definition.lowerAngle = hinge.GetLowerLimit();
        definition.upperAngle = hinge.GetUpperLimit();
        definition.enableMotor = hinge.IsMotorEnabled();
        definition.motorSpeed = hinge.GetMotorSpeed();
        definition.maxMotorTorque = hinge.GetMaxMotorTorque();
        definition.collideConnected = hinge.GetCollideConnected();
        world.CreateJoint(&definition);
        return;
      }
      case e_distanceJoint: {
        const auto& distance = static_cast<b2DistanceJoint&>(joint);
        b2DistanceJointDef definition;
        definition.bodyA = a;
        definition.bodyB = b;
        definition.localAnchorA = distance.GetLocalAnchorA();
        definition.localAnchorB = distance.GetLocalAnchorB();
        definition.length = distance.GetLength();
        definition.minLength = distance.GetMinLength();
        definition.maxLength = distance.GetMaxLength();
        definition.stiffness = distance.GetStiffness();
        definition.damping = distance.GetDamping();
        definition.collideConnected = distance.GetCollideConnected();
        world.CreateJoint(&definition);
        return;
      }
      case e_weldJoint: {
        const auto& weld = static_cast<b2WeldJoint&>(joint);
        b2WeldJointDef definition;
        definition.bodyA = a;
        definition.bodyB = b;
        definition.localAnchorA = weld.GetLocalAnchorA();
        definition.localAnchorB = weld.GetLocalAnchorB();
        definition.referenceAngle = weld.GetReferenceAngle();
        definition.stiffness = weld.GetStiffness();
        definition.damping = weld.GetDamping();
        definition.collideConnected = weld.GetCollideConnected();
        world.CreateJoint(&definition);
        return;
      }
      default:
        throw std::runtime_error(fmt::format("a joint of Box2D's type {} cannot be copied", int(joint.GetType())));
    }
  }

  /// The copies remember their originals, and the engine decides for those.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return engineFilter.ShouldCollide(Original(*a), Original(*b));
  }

  static b2Fixture* Original(b2Fixture& copy) { return reinterpret_cast<b2Fixture*>(copy.GetUserData().pointer); }

  b2World world;
  b2ContactFilter& engineFilter;
  std::map<const b2Body*, b2Body*> copies;
};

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
[[gnu::noinline]] void StepBare(BareWorld& bare, const PhysicsSettings& settings) {
  bare.Step(RoundToInt(PLAYED_FRAMES * FRAME_SECONDS / STEP_SECONDS), settings.velocityIterations,
            settings.positionIterations);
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
  for (auto _ : state) {
    ProvingGround ground(courses);
    const PhysicsSettings& settings = Content::Get<PhysicsSettings>("Settings/Physics");
    // The copy asks the engine's colliders what meets what, so it runs while they are as they were copied.
    BareWorld bare(PhysicsWorld::Get().box2d);
    bodies = bare.bodyCount();
    joints = bare.jointCount();

    const auto bareStart = Clock::now();
    StepBare(bare, settings);
    bareMs += MillisecondsSince(bareStart);

    const double solverAtStart = Physics::solverMilliseconds();
    const auto start = Clock::now();
    mostDrawCalls = std::max(mostDrawCalls, PlayFrames(ground));
    engineMs += MillisecondsSince(start);
    engineSolverMs += Physics::solverMilliseconds() - solverAtStart;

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
    BoulderInputController& input = Boulder::Instance()->input();

    const double solverAtStart = Physics::solverMilliseconds();
    const auto start = Clock::now();
    for (int i = 0; i < PLAYED_FRAMES; ++i) {
      input.wasSet = true;
      input.isPushing = true;
      engine->Frame(FRAME_SECONDS);
      mostDrawCalls = std::max(mostDrawCalls, Rendering::drawList().drawCallCount());
    }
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
