/*
 * Sends a lightning bolt from target to target after the throttle is released. Update detects the
 * release and calls Fire, which looks for a first target and pays the charge and countdown only if
 * that one is within reach. Chain then runs as a routine over several frames, drawing, striking,
 * waiting and searching again. The targets list ties these together: Fire empties it,
 * FindNearestTarget adds each pick to it, and IsCandidate rejects whatever is on it.
 */
#include "weapons/kinds/guns/stun_gun.h"

#include "core/pool/particle_pool.h"
#include "engine/prelude.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/wait.h"
#include "liveops/missions/mission_tracker.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

constexpr std::string_view DAMAGE_FX = "FX/ParticlesDamageElectric";
constexpr std::string_view KILL_FX = "FX/ParticlesKillElectric";

Vec2 PositionOf(BoulderDestroyable& target) {
  // A block is measured at its body, which is also the point FindNearestTarget uses, so the search
  // and the reach test agree.
  if (auto* block = dynamic_cast<Destructible*>(&target)) return block->BodyPosition();
  return target.transform().position();
}

bool IsCandidate(const BoulderDestroyable& target, const std::vector<Ref<BoulderDestroyable>>& struck) {
  if (target.IsDead() || !target.node().activeInHierarchy()) return false;
  return std::ranges::none_of(struck, [&](const Ref<BoulderDestroyable>& other) { return other.get() == &target; });
}

}  // namespace

SV_COMPONENT(StunGun);

void StunGun::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("lightningOrigin", lightningOrigin);
  fields("chargingParticles", chargingParticles);
  fields("chargedParticles", chargedParticles);
  fields("zapParticles", zapParticles);
  fields("linePrefab", linePrefab);
}

void StunGun::Start() {
  BaseWeapon::Start();
  // Read before Update first scales the rate, since afterwards the particles no longer hold their
  // full value.
  if (chargingParticles) maxChargedEffectsEmission = chargingParticles->rate();
}

void StunGun::Update() {
  BaseWeapon::Update();
  // The charging effect thickens as the countdown advances: at a progress of 0.25, a full rate of
  // 40 becomes 10.
  if (chargingParticles) chargingParticles->SetRate(cooldownProgress() * maxChargedEffectsEmission);
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  if (boulder->input().isPushing) {
    lastPush = true;
  } else if (std::exchange(lastPush, false)) {
    Fire();
  }
}

void StunGun::OnCooldown() {
  BaseWeapon::OnCooldown();
  if (chargedParticles) chargedParticles->Play();
}

void StunGun::Fire() {
  if (cooldownTimeLeft > 0) return;
  BaseWeapon::Fire();
  // Objects struck by an earlier discharge may be struck again by this one.
  targets.clear();
  if (!node().activeInHierarchy()) return;
  const Ref<BoulderDestroyable> target = FindNearestTarget(transform().position());
  if (!target) return;
  const Boulder* boulder = Boulder::Instance();
  const Vec2 origin = lightningOrigin ? lightningOrigin->transform().position() : transform().position();
  const Vec2 centre = boulder ? boulder->transform().position() : origin;
  // Starts the bolt one unit further out from the boulder's centre: with the centre at (0, 0) and
  // the origin at (0, 2) it starts at (0, 3). If the two points coincide there is no outward
  // direction, and the origin is used as it is.
  const Vec2 start = origin + (origin == centre ? Vec2() : Normalized(origin - centre));
  const WeaponUpgradeLevel& row = weaponUpgrade();
  // The same reach test that Chain makes on its first hop, made here before the charge is spent. A
  // range of 4 allows 6 units.
  if (Distance(PositionOf(*target), start) > row.range * INITIAL_RANGE_MULTIPLIER) return;
  UseCharge();
  StartCooldown();
  Log::Info("Hit Something");
  if (zapParticles) zapParticles->Play();
  StartRoutine(Chain(start, target, row.count));
}

BoulderDestroyable* StunGun::FindNearestTarget(Vec2 point) {
  BoulderDestroyable* nearest = nullptr;
  float best = 0;
  const auto consider = [&](BoulderDestroyable& candidate, Vec2 at) {
    if (!IsCandidate(candidate, targets)) return;
    const float distance = SqrLength(at - point);
    // Compares squared distances, which order the same way and need no root. An equal distance
    // does not replace the earlier find, and zombies are offered first, so they win ties.
    if (nearest && distance >= best) return;
    nearest = &candidate;
    best = distance;
  };
  LevelController* levels = LevelController::instance();
  if (levels && levels->currentLevelManager) {
    for (Zombie* zombie : levels->currentLevelManager->GetZombieEnumerable()) {
      consider(*zombie, zombie->transform().position());
    }
    for (Destructible* block : levels->currentLevelManager->GetDestructiblesEnumerable()) {
      consider(*block, block->BodyPosition());
    }
  } else {
    // With no current level to list them, the whole scene is searched instead.
    for (Zombie* zombie : Scenes::FindAll<Zombie>()) consider(*zombie, zombie->transform().position());
    for (Destructible* block : Scenes::FindAll<Destructible>()) consider(*block, block->BodyPosition());
  }
  if (nearest && IsCandidate(*nearest, targets)) targets.emplace_back(nearest);
  return nearest;
}

Routine StunGun::Chain(Vec2 start, Ref<BoulderDestroyable> target, int repeats) {
  for (int i = 0; i < repeats && target; ++i) {
    // Only the first hop gets the longer reach. The row is read again after each wait, not held
    // across it.
    const float reach = weaponUpgrade().range * (i == 0 ? INITIAL_RANGE_MULTIPLIER : 1);
    const Vec2 at = PositionOf(*target);
    if (Distance(at, start) > reach) co_return;
    DrawBolt(start, at);
    // With 4 hops the factors are 0.75, 0.5, 0.25 and 0, so a row damage of 100 deals 75, 50, 25
    // and then nothing.
    Strike(*target, HopFactor(i, repeats));
    co_await Seconds(weaponUpgrade().delay);
    // A target destroyed with its segment meanwhile counts as dead: the chain goes on from where it stood.
    start = target ? PositionOf(*target) : at;
    target = FindNearestTarget(start);
  }
}

void StunGun::DrawBolt(Vec2 from, Vec2 to) {
  if (!linePrefab) return Log::Error("[StunGun] {} has no bolt to draw", node().name());
  Node* bolt = ParticlePool::InstantiateObject(linePrefab, from, 0);
  if (!bolt) return;
  if (auto* line = bolt->GetComponent<LineRenderer>()) {
    // Both ends are world positions; in local space the bolt node's own position would shift them.
    line->SetWorldSpace(true);
    line->SetEnds(from, to);
  }
}

void StunGun::Strike(BoulderDestroyable& target, float factor) {
  const WeaponUpgradeLevel& row = weaponUpgrade();
  // Taken before the damage, so the effects appear where the target stood when the bolt reached
  // it.
  const Vec2 at = PositionOf(target);
  SoundManager::PlayRandomZapSound();
  if (auto* zombie = dynamic_cast<Zombie*>(&target)) {
    const float damage = factor * row.damage;
    // A blow that cannot kill takes the short path. Damage equal to the remaining hp goes on to
    // the kill path.
    if (damage < zombie->hp) {
      ParticlePool::InstantiateParticles(DAMAGE_FX, at);
      zombie->TakeDamage(damage, row.tierNumber, true);
      return;
    }
    zombie->TakeDamage(damage, row.tierNumber, true);
    // The tier rule may leave it standing: only a real kill is reported.
    if (!zombie->IsDead()) return;
    ParticlePool::InstantiateParticles(KILL_FX, at);
    zombie->ExplodeAllBodyParts(transform().position());
    MissionTracker::NotifyTracker(MissionTracker::TRACKING_KILLZOMBIE_STUNGUN_KEY);
  } else if (auto* block = dynamic_cast<Destructible*>(&target)) {
    // Blocks have their own damage figure in the row, weakened by the same hop factor as for
    // zombies.
    const float damage = factor * row.destructibleDamage;
    if (block->hp > damage) {
      ParticlePool::InstantiateParticles(DAMAGE_FX, at);
      block->ApplyDamage(damage, row.tierNumber);
      return;
    }
    block->ApplyDamage(damage);
    if (block->IsDead()) ParticlePool::InstantiateParticles(KILL_FX, at);
    // A wooden block is counted by the block itself as it breaks.
    if (block->matType != MaterialType::Wood) {
      MissionTracker::NotifyTracker(MissionTracker::TRACKING_DESTROYCRATES_KEY);
    }
  }
}

}  // namespace sv
