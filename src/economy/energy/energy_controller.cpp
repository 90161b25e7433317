/*
 * Owns the two energy pools, loads them from the save on first use and writes them back whenever
 * one reports a change. Spending and adding go to the active pool, which is picked by game mode
 * and then remembered. `Replace` is the one way a pool is swapped: it moves the active reference
 * along and subscribes `Save` to the newcomer. Saves asked for during `Load` are held back until
 * both pools are in place.
 */
#include "economy/energy/energy_controller.h"

#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "liveops/events/event_info.h"
#include "services/analytics/analytics_controller.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

// Null for an empty record as well as for one that does not parse; the caller decides what takes
// its place.
std::unique_ptr<EnergyTracker> ReadPool(std::string_view key) {
  if (SaveController::GetString(key).empty()) return nullptr;
  const std::optional<Json> record = LoadObject(key);
  return record ? std::make_unique<EnergyTracker>(*record) : nullptr;
}

// A missing pool leaves its stored record as it was and does not erase it.
void WritePool(std::string_view key, const EnergyTracker* pool) {
  if (pool) SaveController::SetString(key, Dump(pool->ToJSON()), SaveLocation::LocalAndCloud);
}

}  // namespace

SV_COMPONENT(EnergyController);

void EnergyController::Describe(Fields& fields) {
  fields("initEnergy", _initEnergy);
  fields("initMaxEnergy", _initMaxEnergy);
  fields("energyGainDuration", _energyGainDuration);
  fields("energyGainAmount", _energyGainAmount);
  fields("energyGainAdAmount", _energyGainAdAmount);
  fields("playLevelEnergyCost", _playLevelEnergyCost);
  fields("playChallengeEnergyCost", _playChallengeEnergyCost);
}

void EnergyController::Initialize() {
  // The loading check keeps a getter called in the middle of `Load` from starting a second load.
  if (!_isLoaded && !_isLoading) Load();
}

void EnergyController::Update() {
  // The getter loads the pools if need be, so the event pool checked next is already the saved
  // one.
  mainEnergyTracker()->UpdateEnergyTimers();
  if (_eventEnergyTracker) _eventEnergyTracker->UpdateEnergyTimers();
}

void EnergyController::Load() {
  // From here `Save` only leaves a note. On a repeated load, a save between the two replacements
  // would write the old event pool over the record about to be read.
  _isLoading = true;
  // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): each pool is a unique_ptr from its making to its end,
  // which the analyzer loses track of through the conditional in ReadPool.
  Replace(_mainEnergyTracker, ReadMainPool());
  _mainEnergyTracker->TryUpdateEnergyFromServerTime();
  Replace(_eventEnergyTracker, ReadPool(EVENT_ENERGY_KEY));
  // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
  if (_eventEnergyTracker) _eventEnergyTracker->TryUpdateEnergyFromServerTime();
  // `UseEnergy` then succeeds on this pool without taking anything.
  _mainEnergyTracker->SetTrackerEnabled(false);
  _isLoaded = true;
  _isLoading = false;
  // Must follow the reset of `_isLoading`, or `Save` would only postpone itself again.
  if (std::exchange(_isSavePending, false)) Save();
}

void EnergyController::Save() {
  if (_isLoading) {
    _isSavePending = true;
    return;
  }
  WritePool(MAIN_ENERGY_KEY, _mainEnergyTracker.get());
  WritePool(EVENT_ENERGY_KEY, _eventEnergyTracker.get());
}

EnergyTracker* EnergyController::mainEnergyTracker() {
  Initialize();
  return _mainEnergyTracker.get();
}

EnergyTracker* EnergyController::eventEnergyTracker() {
  Initialize();
  return _eventEnergyTracker.get();
}

EnergyTracker* EnergyController::activeEnergyTracker() {
  // The mode is consulted only while no pool is held. A later change of mode does not move the
  // choice by itself; `SetActiveEnergyTracker` does. A null result is not remembered, so the next
  // call looks again.
  if (!_activeEnergyTracker) {
    _activeEnergyTracker = StateController::isEventMode() ? eventEnergyTracker() : mainEnergyTracker();
  }
  return _activeEnergyTracker.get();
}

void EnergyController::InitializeEventEnergy(const EventInfo& info) {
  // Loading first matters: a later first load would replace the fresh pool with the saved one.
  Initialize();
  Replace(_eventEnergyTracker, std::make_unique<EnergyTracker>(info));
  Save();
}

bool EnergyController::UseEnergy(int amount, std::string_view placement) {
  EnergyTracker* pool = activeEnergyTracker();
  if (!pool) return false;
  // Tested before the amount, so a pool that is switched off pays any cost, even when empty.
  if (!pool->isTrackerEnabled()) return true;
  if (pool->energy() < amount) return false;
  pool->UseEnergy(amount, placement);
  if (pool->energy() <= 0) AnalyticsController::tracker().TrackEnergyFinished();
  return true;
}

void EnergyController::TryUseEnergy(int amount, bool checkNoFuel, std::string_view placement,
                                    std::function<void(bool)> onEnergyUse) {
  const bool isPaid = UseEnergy(amount, placement);
  // Paid calls back true. Unpaid without the check calls back false at once; with it, false comes
  // only after the player agrees to go on.
  if (isPaid || !checkNoFuel) return onEnergyUse(isPaid);
  PopupController::instance()->noFuelConfirmation()->Show([onEnergyUse](bool didAgree) {
    if (didAgree) onEnergyUse(false);
  });
}

void EnergyController::AddEnergy(int amount, std::string_view placement) {
  EnergyTracker* pool = activeEnergyTracker();
  if (!pool) return Log::Warning("[EnergyController] No event pool to add {} energy to.", amount);
  pool->AddEnergy(amount, placement);
}

void EnergyController::IncreaseMaxEnergy(int amount, bool fillEnergy) {
  EnergyTracker* pool = activeEnergyTracker();
  if (!pool) return Log::Warning("[EnergyController] No event pool to enlarge by {}.", amount);
  pool->IncreaseMaxEnergy(amount, fillEnergy);
}

void EnergyController::SetEnergyUsed() { SaveController::SetInt(DID_USE_ENERGY_KEY, 1, SaveLocation::LocalAndCloud); }

bool EnergyController::DidUseEnergy() const { return SaveController::GetInt(DID_USE_ENERGY_KEY) == 1; }

void EnergyController::ClearEnergyUsedFlag() { SaveController::DeleteKey(DID_USE_ENERGY_KEY); }

int EnergyController::playLevelEnergyCost() const { return _playLevelEnergyCost->Value(); }
int EnergyController::energyGainAmount() const { return _energyGainAmount ? _energyGainAmount->Value() : 0; }
int EnergyController::energyGainDuration() const { return _energyGainDuration ? _energyGainDuration->Value() : 0; }

std::unique_ptr<EnergyTracker> EnergyController::ReadMainPool() {
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): as in Load.
  std::unique_ptr<EnergyTracker> pool = ReadPool(MAIN_ENERGY_KEY);
  if (!pool) {
    const int energy = SaveController::GetInt(ENERGY_KEY, _initEnergy->Value());
    int maxEnergy = _initMaxEnergy->Value();
    // The old maximum counts only beside an old amount. Saved values of 7 and 12 give a pool of 7
    // out of 12; without the old amount both numbers come from the tunables.
    if (SaveController::HasKey(ENERGY_KEY)) maxEnergy = SaveController::GetInt(MAX_ENERGY_KEY, maxEnergy);
    pool = std::make_unique<EnergyTracker>(energy, maxEnergy);
    // The pool made here has no record yet, so `Load` writes it at its end.
    _isSavePending = true;
  }
  // Applied to a pool read from the save too, so a changed tunable takes effect at the next load.
  pool->SetGain(_energyGainDuration->Value(), _energyGainAmount->Value(), false);
  return pool;
}

void EnergyController::Replace(std::unique_ptr<EnergyTracker>& pool, std::unique_ptr<EnergyTracker> successor) {
  // Done while the old pool is still alive to compare with. The null check matters: with no active
  // pool and no old one, two nulls would match and the successor would become active whatever the
  // mode.
  if (pool && _activeEnergyTracker.get() == pool.get()) _activeEnergyTracker = successor.get();
  // This ends the old pool, and with it its wait for the server's time.
  pool = std::move(successor);
  if (pool) pool->EventTrackerChanged.Subscribe(this, &EnergyController::Save);
}

}  // namespace sv
