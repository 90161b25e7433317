#include <gtest/gtest.h>

#include "core/controllers/state_controller.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/motors/phase_engine_controller.h"
#include "weapons/kinds/motors/phase_engine_weapon.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon_upgrade_level.h"

namespace sv {
namespace {

/// The boulder at rest with the phase engine in its third slot.
class PhaseEngineTest : public MountedWeaponFixture {
 protected:
  PhaseEngineTest() : engine(dynamic_cast<PhaseEngineWeapon&>(Mount(WeaponType::PhaseEngine))) {
    Spawn("from: Game/SoundManager");
    for (SpriteRenderer* renderer : boulder().parent().GetComponentsInChildren<SpriteRenderer>()) {
      opacities.emplace_back(renderer, renderer->color().a);
    }
  }
  ~PhaseEngineTest() override { EXPECT_TRUE(IsSolid()); }

  static void DoubleTap() { boulder().input().EventDoubleTap.Raise(); }
  static bool IsSolid() {
    const Layer player = Layer::Named("Player");
    return Physics::LayersCollide(player, Layer::Named("Zombies")) &&
           Physics::LayersCollide(player, Layer::Named("Destructible"));
  }
  /// Whether every picture that was on the boulder shows at this share of its own opacity.
  bool ShowsAt(float share) const {
    return std::ranges::all_of(opacities, [share](const auto& entry) {
      return !entry.first || std::abs(entry.first->color().a - entry.second * share) < 1e-4f;
    });
  }
  static bool Heard(std::string_view clip) {
    return std::ranges::any_of(Audio::TakeStarted(),
                               [clip](const StartedSound& sound) { return sound.clip.name() == clip; });
  }
  float duration() const { return engine.weaponUpgrade().duration; }

  PhaseEngineWeapon& engine;
  std::vector<std::pair<Ref<SpriteRenderer>, float>> opacities;
};

// A double tap phases the boulder: it passes through zombies and blocks and shows at half its opacity. A second one
// bursts at once, spends the charge and starts the countdown; the boulder is solid and opaque 0.2 s later.
TEST_F(PhaseEngineTest, ADoubleTapPhasesAndASecondBurstsEarlyAndPays) {
  ASSERT_TRUE(std::ranges::any_of(opacities, [](const auto& entry) { return entry.second < 1; }));
  DoubleTap();
  ASSERT_TRUE(engine.isPhasing());
  EXPECT_FALSE(IsSolid());
  EXPECT_TRUE(ShowsAt(PhaseEngineWeapon::PHASED_OPACITY));
  EXPECT_EQ(engine.chargesLeft, 1);
  RunSeconds(0.5);
  Audio::TakeStarted();
  DoubleTap();
  EXPECT_TRUE(Heard("phase_explosion"));
  EXPECT_EQ(engine.chargesLeft, 0);
  EXPECT_FLOAT_EQ(engine.cooldownTimeLeft, engine.weaponUpgrade().cooldown);
  RunSeconds(0.1);
  EXPECT_TRUE(engine.isPhasing());
  RunSeconds(0.15);
  EXPECT_FALSE(engine.isPhasing());
  EXPECT_TRUE(IsSolid());
  EXPECT_TRUE(ShowsAt(1));
}

// A phase that runs out by itself warns a second before its end, bursts, and costs nothing. Its spent effect lingers,
// yet leaves a phase started meanwhile to run its full length.
TEST_F(PhaseEngineTest, APhaseThatRunsOutWarnsBurstsAndLeavesTheNextOneWhole) {
  engine.Fire();
  Audio::TakeStarted();
  RunSeconds(duration() - PhaseEngineController::WARNING_SECONDS + 0.05f);
  EXPECT_TRUE(Heard("phase_prefinish"));
  RunSeconds(PhaseEngineController::WARNING_SECONDS);
  EXPECT_TRUE(Heard("phase_explosion"));
  RunSeconds(0.25);
  EXPECT_TRUE(IsSolid());
  EXPECT_EQ(engine.chargesLeft, 1);
  EXPECT_EQ(engine.cooldownTimeLeft, 0);

  Ref<PhaseEngineController> spent = engine.controller();
  DoubleTap();
  ASSERT_TRUE(spent);
  RunSeconds(duration() - 0.3f);
  EXPECT_TRUE(engine.isPhasing());
  EXPECT_FALSE(IsSolid());
  EXPECT_FALSE(spent);
  RunSeconds(0.6f);
  EXPECT_TRUE(IsSolid());
}

// However a phase is cut short, nothing of it outlives its weapon: the layers collide again and the pictures show as
// they did, in this run and in the next.
TEST_F(PhaseEngineTest, NothingOfAPhaseOutlivesItsWeapon) {
  enum class Cut { Unequipped, RunEnded, DeathJustAfterTheBurst, DeathMidPhaseThenNewRun };
  for (const Cut cut : {Cut::Unequipped, Cut::RunEnded, Cut::DeathJustAfterTheBurst, Cut::DeathMidPhaseThenNewRun}) {
    SCOPED_TRACE(static_cast<int>(cut));
    PhaseEngineWeapon& weapon = dynamic_cast<PhaseEngineWeapon&>(Mount(WeaponType::PhaseEngine));
    weapon.Fire();
    RunSeconds(0.3);
    ASSERT_FALSE(IsSolid());
    Ref<PhaseEngineController> effect = weapon.controller();
    switch (cut) {
      case Cut::Unequipped: Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true); break;
      case Cut::RunEnded: StateController::instance()->gameState = StateController::State::GameOver; break;
      case Cut::DeathJustAfterTheBurst:
        weapon.Fire();
        Destroy(effect->node());
        break;
      case Cut::DeathMidPhaseThenNewRun:
        weapon.node().SetActive(false);
        RunFrames(2);
        EXPECT_FALSE(IsSolid());
        Destroy(weapon.node());
        break;
    }
    RunFrames(2);
    EXPECT_TRUE(IsSolid());
    EXPECT_TRUE(ShowsAt(1));
    // The weapon's own effect goes with it.
    if (cut == Cut::Unequipped || cut == Cut::DeathMidPhaseThenNewRun) EXPECT_FALSE(effect);
    StateController::instance()->gameState = StateController::State::GameRunning;
    if (const auto& mounted = Inventory::activeInventory().equippedWeapons().at(2)) mounted->UnequipWeapon(true);
    RunFrames(2);
  }
}

}  // namespace
}  // namespace sv
