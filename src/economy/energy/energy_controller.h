#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/controllers/base_controller.h"
#include "economy/energy/energy_tracker.h"

namespace sv {

class IntVariable;

/// Keeps the main pool of energy and that of the current event. The main pool is switched off, so only event levels
/// cost anything.
class EnergyController : public GenericBaseController<EnergyController> {
 public:
  static constexpr std::string_view MAIN_ENERGY_KEY = "MAIN_ENERGY";
  static constexpr std::string_view EVENT_ENERGY_KEY = "EVENT_ENERGY";
  static constexpr std::string_view DID_USE_ENERGY_KEY = "DID_USE_ENERGY";
  static constexpr std::string_view ENERGY_USED_FREE_KEY = "ENERGY_USED_FREE";
  // Of older saves, and never written.
  static constexpr std::string_view ENERGY_KEY = "ENERGY";
  static constexpr std::string_view ENERGY_LAST_GAINED_KEY = "ENERGY_LAST_GAINED";
  static constexpr std::string_view MAX_ENERGY_KEY = "MAX_ENERGY";
  static constexpr int MAX_POSSIBLE_ENERGY = EnergyTracker::MAX_POSSIBLE_ENERGY;

  void Describe(Fields& fields) override;
  void Initialize() override;
  void Update() override;

  /// Replaces both pools with the saved ones.
  void Load();
  void Save();

  // These load first if need be. A pool is replaced by `Load` and `InitializeEventEnergy`: keep it in a `Ref`.
  EnergyTracker* mainEnergyTracker();
  /// Null until an event has started.
  EnergyTracker* eventEnergyTracker();
  /// The pool of the current mode, so null in event mode without an event.
  EnergyTracker* activeEnergyTracker();
  void SetActiveEnergyTracker(EnergyTracker* tracker) { _activeEnergyTracker = tracker; }
  /// A fresh pool for an event that has just started.
  void InitializeEventEnergy(const EventInfo& info);

  // On the active pool.

  /// False, and nothing taken, when the pool holds less.
  bool UseEnergy(int amount, std::string_view placement);
  /// Calls back with whether it was paid. With `checkNoFuel`, a player who cannot pay is asked first, and declining
  /// ends it without a callback.
  void TryUseEnergy(int amount, bool checkNoFuel, std::string_view placement, std::function<void(bool)> onEnergyUse);
  void AddEnergy(int amount, std::string_view placement);
  void IncreaseMaxEnergy(int amount, bool fillEnergy);

  /// Tells the scene that is about to load that its level has been paid for.
  void SetEnergyUsed();
  bool DidUseEnergy() const;
  void ClearEnergyUsedFlag();

  int playLevelEnergyCost() const;
  /// What the main pool gains, and the seconds between two gains; 0 without the tuning.
  int energyGainAmount() const;
  int energyGainDuration() const;

 private:
  std::unique_ptr<EnergyTracker> ReadMainPool();
  void Replace(std::unique_ptr<EnergyTracker>& pool, std::unique_ptr<EnergyTracker> successor);

  std::shared_ptr<IntVariable> _initEnergy;
  std::shared_ptr<IntVariable> _initMaxEnergy;
  std::shared_ptr<IntVariable> _energyGainDuration;
  std::shared_ptr<IntVariable> _energyGainAmount;
  std::shared_ptr<IntVariable> _energyGainAdAmount;
  std::shared_ptr<IntVariable> _playLevelEnergyCost;
  std::shared_ptr<IntVariable> _playChallengeEnergyCost;

  std::unique_ptr<EnergyTracker> _mainEnergyTracker;
  std::unique_ptr<EnergyTracker> _eventEnergyTracker;
  Ref<EnergyTracker> _activeEnergyTracker;
  bool _isLoading = false;
  bool _isSavePending = false;
  bool _isLoaded = false;
};

}  // namespace sv
