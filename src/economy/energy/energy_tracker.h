#pragma once

#include <cstdint>
#include <string_view>

#include "core/json_fwd.h"
#include "engine/base/event.h"

namespace sv {

class EventInfo;

/// One pool of energy. It regenerates by the device's clock while the game runs, and catches up on the time in
/// between by the server's.
class EnergyTracker : public Object {
 public:
  /// Rewards may lift a pool above its own maximum, but not above this.
  static constexpr int MAX_POSSIBLE_ENERGY = 30;

  EnergyTracker(int energy, int maxEnergy) : _energy(energy), _maxEnergy(maxEnergy) {}
  explicit EnergyTracker(const EventInfo& info);
  /// A member that is missing or mistyped reads as 0; without its gain members the pool has no gain.
  explicit EnergyTracker(const Json& node);
  Json ToJSON() const;

  int energy() const { return _energy; }
  /// Leaving a full pool starts the regeneration's clock.
  void SetEnergy(int energy);
  int maxEnergy() const { return _maxEnergy; }
  void SetMaxEnergy(int maxEnergy);
  bool isMaxedEnergy() const { return _energy >= _maxEnergy; }

  /// Seconds a step, and energy a step. Unless both are positive, nothing regenerates.
  int gainDuration() const { return _gainDuration; }
  int gainAmount() const { return _gainAmount; }
  void SetGain(int gainDuration, int gainAmount, bool saveGainProperties);
  /// Takes over the event's maximum and gain.
  void UpdateProperties(const EventInfo& info);

  /// A pool that is switched off is free to use.
  bool isTrackerEnabled() const { return _isTrackerEnabled; }
  void SetTrackerEnabled(bool enabled) { _isTrackerEnabled = enabled; }

  /// Without any test, so the pool can go below 0. The game pays through `EnergyController::UseEnergy`.
  void UseEnergy(int amount, std::string_view placement);
  void AddEnergy(int amount, std::string_view placement);
  /// The amount rises alike, or with `fillEnergy` to the new maximum.
  void IncreaseMaxEnergy(int amount, bool fillEnergy);
  void SetAsMaxEnergy(std::string_view placement);

  /// Once a frame.
  void UpdateEnergyTimers();
  void AddEnergyFromDeviceTime();
  /// Catches up now, or as soon as the server's time is known.
  void TryUpdateEnergyFromServerTime();
  void UpdateEnergyFromServerTime(int epochTime);
  /// In seconds; -1 when none is coming.
  int GetTimeToNextEnergy();

  /// The old amount and the new.
  Event<int, int> EventEnergyChanged;
  /// Anything that is saved has changed.
  Event<> EventTrackerChanged;

 private:
  /// What a stretch of time is worth.
  struct Gain {
    int energy = 0;
    /// How much of the stretch that uses up; the rest counts toward the next step.
    int64_t seconds = 0;
  };

  bool regenerates() const { return _gainDuration > 0 && _gainAmount > 0; }
  Gain GainOver(int64_t seconds) const;

  int _energy = 0;
  int _maxEnergy = 0;
  /// The last step by both clocks. The server's is -1 until its time has been seen.
  int _lastGainedServerTime = -1;
  int _lastGainedDeviceTime = -1;
  int _prevTimeElapsedFromLastGain = 0;
  int _gainDuration = -1;
  int _gainAmount = -1;
  bool _saveGainProperties = false;
  bool _isTrackerEnabled = true;
};

}  // namespace sv
