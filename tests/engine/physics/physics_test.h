/*
 * Gives the physics tests a fixture that spawns bodies from YAML and runs single steps, and a
 * component that records contacts. A test adds the probe to a body, hangs its own functions on it,
 * runs steps and then reads the counts. Node and component references stay with the engine's
 * scene, so they are good as long as the node lives.
 */
#pragma once

#include <functional>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace sv {

/// Counts the contact callbacks that reach its node, and runs what a test hangs on them.
struct ContactProbe : Component {
  void FixedUpdate() override { onStep(); }
  void OnEntered(Collider&) override { ++begun; }
  void OnInside(Collider&) override { ++lasted; }
  void OnExited(Collider&) override { ++ended; }
  void OnTouched(const Contact& contact) override {
    // Touches and trigger entries share one counter, as do their lasting and ending, so a test can
    // count either kind the same way.
    ++begun;
    onTouched(contact);
  }
  void OnTouching(const Contact&) override { ++lasted; }
  void OnParted(const Contact&) override { ++ended; }

  int begun = 0, lasted = 0, ended = 0;
  // The empty defaults can be called; a std::function without a target would throw.
  std::function<void()> onStep = [] {};
  std::function<void(const Contact&)> onTouched = [](const Contact&) {};
};

class PhysicsTest : public EngineTest {
 protected:
  static constexpr float STEP = Time::STEP_SECONDS;

  /// One frame for each, a hair longer than a step.
  void RunSteps(int count = 1) {
    // With exactly one step, rounding could leave a frame just short of it and run none. The
    // surplus is tiny: 125 frames gather 0.0000125 s.
    for (int i = 0; i < count; ++i) engine->Frame(STEP + 1e-7);
  }
  /// Level at y = 0, in many short edges.
  Node& SpawnGround() {
    return Spawn(
        "{layer: Hill, EdgeCollider: {points: [[-50, 0], [-1, 0], [0, 0], [1, 0], [2, 0], [3, 0], [4, 0], [50, 0]]}}");
  }
  Body& SpawnBody(const std::string& yaml, Vec2 position) {
    return Spawn(yaml, {.position = position}).RequireComponent<Body>();
  }
  Body& SpawnBall(Vec2 position) { return SpawnBody("{Body: {}, CircleCollider: 0.5}", position); }
  Body& SpawnBox(Vec2 position) { return SpawnBody("{Body: {}, BoxCollider: {}}", position); }
  static ContactProbe& Probe(Component& on) { return on.node().AddComponent<ContactProbe>(); }
  static Collider& ShapeOf(Component& on) { return on.node().RequireComponent<Collider>(); }
};

// On failure the message evaluates the first argument again, so it should have no side effects.
#define EXPECT_AT(actual, x, y, tolerance) \
  EXPECT_LE(Distance(actual, Vec2(x, y)), tolerance) << fmt::format("it is {}, {}", (actual)[0], (actual)[1])

}  // namespace sv
