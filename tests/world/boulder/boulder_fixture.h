#pragma once

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "support/engine_test.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

/// The real boulder at rest on level ground at y = 0, in a run that is under way.
class BoulderFixture : public EngineTest {
 protected:
  BoulderFixture() {
    StateController::SetTutorialState(StateController::TutorialState::Done);
    Spawn("StateController: {enabled: false, gameState: GameRunning}");
    Spawn("CosmeticLoader: {pilots: Cosmetics/PilotSkins, particles: Cosmetics/ParticleSkins}");
    Spawn("{from: World/Ground, GroundMesh: {points: [[-500, 0], [500, 0]]}}");
    Spawn("{from: World/Boulder/Player, position: [0, 1.02]}");
    RunSeconds(0.3);
  }

  static Boulder& boulder() { return *Boulder::Instance(); }
  static BoulderMotor& motor() { return boulder().motor(); }
  static Body& body() { return boulder().rigid2d(); }

  /// As the on-screen buttons do: 1 forward, -1 back, 0 off.
  static void Hold(int direction) {
    BoulderInputController& input = boulder().input();
    input.wasSet = true;
    input.isPushing = direction != 0;
    input.isReversing = direction < 0;
  }

  /// How often the event is raised from now on.
  static std::shared_ptr<int> Count(Event<>& event) {
    auto count = std::make_shared<int>(0);
    event.Subscribe(&boulder(), [count] { ++*count; });
    return count;
  }
};

}  // namespace sv
