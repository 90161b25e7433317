#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {
namespace {

/// What a weapon may change in the scene and must give back when it goes: every component still at work, joints,
/// the boulder's collisions with zombies and blocks, its opacity and its motor's torque factor.
struct SceneState {
  std::map<std::string, int> components;
  int joints = 0;
  int hums = 0;
  bool hitsZombies = true, hitsBlocks = true;
  float opacity = 0, torque = 0;

  static void Gather(const Node& node, std::map<std::string, int>& into) {
    if (!node.activeInHierarchy()) return;
    for (const auto& owned : node.components()) {
      const Component& component = *owned;
      ++into[node.name() + ":" + std::string(ComponentType::Of(typeid(component)).name)];
    }
    for (const Node* child : node.children()) Gather(*child, into);
  }

  static SceneState Now() {
    SceneState state;
    for (const Node* top : Scenes::root().children()) Gather(*top, state.components);
    state.joints = std::ssize(Scenes::FindAll<Joint>(Include::Inactive));
    for (const AudioSource* source : Scenes::FindAll<AudioSource>())
      state.hums += source->isPlaying() && source->loop();
    const Layer player = Layer::Named("Player");
    state.hitsZombies = Physics::LayersCollide(player, Layer::Named("Zombies"));
    state.hitsBlocks = Physics::LayersCollide(player, Layer::Named("Destructible"));
    for (const SpriteRenderer* renderer : Boulder::Instance()->parent().GetComponentsInChildren<SpriteRenderer>()) {
      state.opacity += renderer->color().a;
    }
    state.torque = Boulder::Instance()->motor().torqueIntensityMultiplier;
    return state;
  }
};

/// Every kind that can be mounted, set off every way a player can, then taken off.
class MountLeftoversTest : public MountedWeaponFixture, public testing::WithParamInterface<WeaponType> {
 protected:
  void SetOff(BaseWeapon& weapon) {
    Hold(1);
    RunFrames(3);
    Hold(0);
    RunFrames(3);
    weapon.ForceCooldown();
    if (weapon.canFire()) weapon.Fire();
    RunSeconds(0.3);
    Hold(1);
    RunFrames(2);
  }
};

// Whatever it was doing, an unequipped weapon takes everything of its own with it; what it already shot finishes on
// its own and goes too.
TEST_P(MountLeftoversTest, UnequippingInMidActionLeavesNothingBehind) {
  // Rolling on wakes the world's own effects first.
  Hold(1);
  RunSeconds(1);
  const SceneState before = SceneState::Now();
  SetOff(Mount(GetParam()));
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  boulder().weapons().UpdateWeapons();
  RunFrames(2);
  const SceneState now = SceneState::Now();
  EXPECT_EQ(now.joints, before.joints);
  EXPECT_EQ(now.hitsZombies, before.hitsZombies);
  EXPECT_EQ(now.hitsBlocks, before.hitsBlocks);
  EXPECT_FLOAT_EQ(now.torque, before.torque);
  RunSeconds(20);
  const SceneState later = SceneState::Now();
  EXPECT_EQ(later.hums, before.hums);
  EXPECT_FLOAT_EQ(later.opacity, before.opacity);
  std::string changed;
  for (const auto& [name, count] : later.components) {
    const auto was = before.components.find(name);
    if (was == before.components.end() || was->second != count) changed += " " + name;
  }
  for (const auto& [name, count] : before.components) {
    if (!later.components.contains(name)) changed += " -" + name;
  }
  EXPECT_EQ(changed, "");
}

// Nor does a scene loaded in the middle of it fault, or leave the next boulder anything of it.
TEST_P(MountLeftoversTest, ASceneChangeInMidActionIsClean) {
  SetOff(Mount(GetParam()));
  Scenes::Load("Test/Weapons");
  RunSeconds(0.5);
  ASSERT_TRUE(Boulder::Instance());
  const SceneState now = SceneState::Now();
  EXPECT_TRUE(now.hitsZombies && now.hitsBlocks);
  EXPECT_FLOAT_EQ(now.torque, 1);
}

// Paused in the middle of it, nothing moves on: not its shots and parts, not its countdown.
TEST_P(MountLeftoversTest, PausingFreezesEveryShotAndCountdown) {
  BaseWeapon& weapon = Mount(GetParam());
  SetOff(weapon);
  const auto Poses = [] {
    std::vector<std::pair<Vec2, Vec2>> poses;
    for (const SubWeapon* part : Scenes::FindAll<SubWeapon>()) {
      poses.emplace_back(part->transform().position(), part->transform().localScale());
    }
    return poses;
  };
  const auto before = Poses();
  const float countdown = weapon.cooldownTimeLeft;
  Time::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(Poses(), before);
  EXPECT_EQ(weapon.cooldownTimeLeft, countdown);
  Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MountLeftoversTest, testing::ValuesIn(MountableKinds()),
                         [](const auto& info) { return WeaponTypeName(info.param); });

}  // namespace
}  // namespace sv
