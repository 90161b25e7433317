/*
 * Drives a body with torque in each fixed step and then tests whether it has passed the goal. Roll
 * sets the strength from who is ahead, measured along x, and CheckGoal ends the player's run
 * through SetDead. Start looks the goal up by name only when none was set beforehand.
 */
#include "world/enemies/enemy_boulder_pusher.h"

#include "core/controllers/state_controller.h"
#include "core/update/game_update_controller.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "run/levels/death_condition.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(EnemyBoulderPusher);

void EnemyBoulderPusher::Describe(Fields& fields) {
  fields("pusherRb", pusherRb);
  fields("enemyPusherIntensity", enemyPusherIntensity);
  fields("modifier", modifier);
}

void EnemyBoulderPusher::Start() {
  if (!goal) goal = Scenes::FindNode("EnemyBoulderGate");
  if (!goal) Log::Warning("[EnemyBoulderPusher] There is no EnemyBoulderGate: the rival cannot win.");
}

void EnemyBoulderPusher::OnEnable() { AddToUpdater(this); }

void EnemyBoulderPusher::OnDisable() { RemoveUpdater(this); }

void EnemyBoulderPusher::OnFixedUpdate() {
  Roll();
  CheckGoal();
}

void EnemyBoulderPusher::Roll() {
  if (!pusherRb) return;
  const Boulder* player = Boulder::Instance();
  behindPlayer = player && player->transform().position().x > pusherRb->position().x;
  calcEnemyPusherIntensity = enemyPusherIntensity + (behindPlayer ? modifier : -modifier);
  // With an intensity of 100 and a modifier of 20 the aim is 120 behind and 80 ahead. At 0.02 s a
  // step the torque climbs by 2.4 toward 120; on taking the lead, min cuts it to 80 at once.
  pusherCurrentIntensity =
      std::min(pusherCurrentIntensity + calcEnemyPusherIntensity * Time::fixedDeltaTime(), calcEnemyPusherIntensity);
  // Rolling forward is negative spin, hence the signs.
  if (pusherRb->spin() > -calcEnemyPusherIntensity) pusherRb->AddTorque(-pusherCurrentIntensity);
}

void EnemyBoulderPusher::CheckGoal() {
  Boulder* player = Boulder::Instance();
  if (!goal || !pusherRb || !player || player->dead || !StateController::IsGameRunning()) return;
  if (pusherRb->position().x <= goal->transform().position().x) return;
  Log::Info("[EnemyBoulderPusher] The rival is through the gate: the race is lost.");
  player->SetDead(true, LOSS_DELAY, DeathCondition::Explode);
}

}  // namespace sv
