/*
 * Publishes the scene's battle pass through shared state: creation registers the component there,
 * and its start marks the pass active, then raises the shared event, then runs the calls listed in
 * content.
 */
#include "liveops/pass/battle_pass_controller.h"

#include "engine/prelude.h"

namespace sv {
namespace {

struct PassState {
  Ref<BattlePassController> instance;
  Event<> activated;
};

}  // namespace

SV_COMPONENT(BattlePassController);

BattlePassController* BattlePassController::Instance() { return Global<PassState>().instance.get(); }

bool BattlePassController::IsBattlePassActive() { return Instance() && Instance()->BattlePassActive(); }

Event<>& BattlePassController::OnBattlePassActivated() { return Global<PassState>().activated; }

void BattlePassController::Describe(Fields& fields) { fields("battlePassActivated", _battlePassActivated); }

void BattlePassController::OnCreate() { Global<PassState>().instance = this; }

void BattlePassController::Start() {
  // Set before the event is raised, so that a listener asking IsBattlePassActive() already gets
  // true.
  _battlePassActive = true;
  OnBattlePassActivated().Raise();
  for (const Call& call : _battlePassActivated) call.Invoke();
  Log::Info("[<color=#f5cd45>BattlePass</color>] BattlePass activated:True");
}

}  // namespace sv
