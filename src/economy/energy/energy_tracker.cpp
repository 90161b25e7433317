/*
 * Keeps one pool of energy and pays it a step for each full gain duration that passes.
 * UpdateEnergyTimers pays by the device's clock and TryUpdateEnergyFromServerTime by the server's;
 * both have GainOver price the time, then book it through AddEnergy, which ends in SetEnergy,
 * where the cap is applied and the events go out. Two timestamps, one for each clock, mark where
 * the unfinished step began, so time that has been paid for must be skipped on both.
 */
#include "economy/energy/energy_tracker.h"

#include "core/json.h"
#include "engine/base/math.h"
#include "engine/prelude.h"
#include "gamedata/backend/time_controller.h"
#include "liveops/events/event_info.h"
#include "services/analytics/analytics_controller.h"

namespace sv {
namespace {

constexpr std::string_view TIME_PLACEMENT = "time";

/// Wide, since stored times can be anything.
int64_t DeviceNow() { return TimeHelper::GetDeviceSecondsEpoch(); }

/// A member that is there but is no whole number is logged, and counts as missing.
std::optional<int> ReadMember(const Json& record, std::string_view name) {
  const Json* member = FindMember(record, name);
  if (!member) return std::nullopt;
  const std::optional<int> value = ValueAs<int>(*member);
  if (!value) Log::Warning("[EnergyTracker] Ignoring a bad \"{}\" of a pool: {}", name, Dump(*member));
  return value;
}

}  // namespace

EnergyTracker::EnergyTracker(const EventInfo& info)
    : _energy(info.startingEnergy), _maxEnergy(info.maxEnergy), _lastGainedDeviceTime(ToInt(DeviceNow())) {
  SetGain(info.energyGainDuration, info.energyGainAmount, true);
}

// The device's timestamp is rebuilt from the seconds that had passed at the save: a pool saved 40
// seconds into a step resumes 40 seconds into it. The time between save and load is left to the
// server's clock.
EnergyTracker::EnergyTracker(const Json& node)
    : _energy(ReadMember(node, "amount").value_or(0)),
      _maxEnergy(ReadMember(node, "maxEnergy").value_or(0)),
      _lastGainedServerTime(ReadMember(node, "lastGained").value_or(0)),
      _lastGainedDeviceTime(ToInt(DeviceNow() - ReadMember(node, "timeElapsed").value_or(0))) {
  const std::optional<int> duration = ReadMember(node, "gainDuration");
  const std::optional<int> amount = ReadMember(node, "gainAmount");
  // One gain member is enough to mark the gain as the pool's own, to be saved again; the other
  // then becomes -1, which stops regeneration.
  SetGain(duration.value_or(-1), amount.value_or(-1), duration || amount);
}

Json EnergyTracker::ToJSON() const {
  Json node = {{"amount", _energy},
               {"maxEnergy", _maxEnergy},
               {"lastGained", _lastGainedServerTime},
               {"timeElapsed", ToInt(DeviceNow() - _lastGainedDeviceTime)}};
  if (_saveGainProperties) {
    node["gainDuration"] = _gainDuration;
    node["gainAmount"] = _gainAmount;
  }
  return node;
}

void EnergyTracker::SetEnergy(int energy) {
  if (energy == _energy) return;
  const int oldEnergy = std::exchange(_energy, std::min(energy, MAX_POSSIBLE_ENERGY));
  // A step is timed from the moment the pool stops being full. Without the restart, time spent
  // full would count and could pay back at once what was just used.
  if (oldEnergy == _maxEnergy && _energy < _maxEnergy) {
    _lastGainedDeviceTime = ToInt(DeviceNow());
    if (const int serverNow = TimeController::GetEpochTime(); serverNow > 0) _lastGainedServerTime = serverNow;
  }
  EventEnergyChanged.Raise(oldEnergy, _energy);
  EventTrackerChanged.Raise();
}

void EnergyTracker::SetMaxEnergy(int maxEnergy) {
  _maxEnergy = maxEnergy;
  EventTrackerChanged.Raise();
}

void EnergyTracker::SetGain(int gainDuration, int gainAmount, bool saveGainProperties) {
  _gainDuration = gainDuration;
  _gainAmount = gainAmount;
  _saveGainProperties = saveGainProperties;
}

void EnergyTracker::UpdateProperties(const EventInfo& info) {
  // SetGain raises no event, so it goes first and the one from SetMaxEnergy covers both.
  SetGain(info.energyGainDuration, info.energyGainAmount, true);
  SetMaxEnergy(info.maxEnergy);
}

void EnergyTracker::UseEnergy(int amount, std::string_view) { SetEnergy(ToInt(int64_t{_energy} - amount)); }

void EnergyTracker::AddEnergy(int amount, std::string_view placement) {
  SetEnergy(SaturatingAdd(_energy, amount));
  AnalyticsController::tracker().TrackCurrencyEnergyGained(amount, placement);
}

void EnergyTracker::IncreaseMaxEnergy(int amount, bool fillEnergy) {
  SetMaxEnergy(SaturatingAdd(_maxEnergy, amount));
  // Reads the maximum just raised above. At 4 of 10, an amount of 2 gives 6 of 12, or 12 of 12
  // when filling; a pool already above the new maximum keeps its surplus when filling.
  SetEnergy(fillEnergy ? std::max(_energy, _maxEnergy) : SaturatingAdd(_energy, amount));
}

void EnergyTracker::SetAsMaxEnergy(std::string_view placement) {
  // Taken before the set, which would leave no difference to report.
  const int added = ToInt(int64_t{_maxEnergy} - _energy);
  SetEnergy(_maxEnergy);
  if (added > 0) AnalyticsController::tracker().TrackCurrencyEnergyGained(added, placement);
}

void EnergyTracker::UpdateEnergyTimers() {
  if (isMaxedEnergy()) return;
  const int elapsed = ToInt(DeviceNow() - _lastGainedDeviceTime);
  if (std::exchange(_prevTimeElapsedFromLastGain, elapsed) != elapsed) EventTrackerChanged.Raise();
  if (elapsed > _gainDuration) AddEnergyFromDeviceTime();
}

void EnergyTracker::AddEnergyFromDeviceTime() {
  const Gain gain = GainOver(DeviceNow() - _lastGainedDeviceTime);
  if (gain.energy == 0) return;
  // Both clocks move on before the gain is saved, or the next load would pay it again.
  _lastGainedDeviceTime = ToInt(_lastGainedDeviceTime + gain.seconds);
  if (_lastGainedServerTime >= 0) _lastGainedServerTime = ToInt(_lastGainedServerTime + gain.seconds);
  AddEnergy(gain.energy, TIME_PLACEMENT);
}

void EnergyTracker::TryUpdateEnergyFromServerTime() {
  if (_gainAmount < 0 || _gainDuration < 0) return;
  // Dropped first, so that repeated calls do not pile up subscriptions and a call from the event
  // itself ends its own.
  TimeController::EventTimeSet().Unsubscribe(this);
  if (const int serverNow = TimeController::GetEpochTime(); serverNow >= 0)
    return UpdateEnergyFromServerTime(serverNow);
  TimeController::EventTimeSet().Subscribe(this, &EnergyTracker::TryUpdateEnergyFromServerTime);
}

void EnergyTracker::UpdateEnergyFromServerTime(int epochTime) {
  const int64_t serverNow = epochTime;
  const int storedTime = _lastGainedServerTime;
  int64_t elapsed = storedTime < 0 ? 0 : serverNow - storedTime;
  // The stored time cannot be this server's, so the device has to say how long ago it was.
  if (elapsed < 0) elapsed = int64_t{TimeHelper::GetLocalSecondsEpoch()} - storedTime;

  const Gain gain = GainOver(elapsed);
  // Both stamps land on the start of the unfinished step. With server time 1000, a stored 800, a
  // step of 60 and room to spare, 180 of the 200 seconds are used up and the stamp becomes 980.
  _lastGainedServerTime = ToInt(serverNow - elapsed + gain.seconds);
  _lastGainedDeviceTime = ToInt(DeviceNow() - elapsed + gain.seconds);
  if (gain.energy > 0) AddEnergy(gain.energy, TIME_PLACEMENT);
  if (_lastGainedServerTime != storedTime) EventTrackerChanged.Raise();
}

int EnergyTracker::GetTimeToNextEnergy() {
  if (!regenerates()) return -1;
  int64_t remaining = _gainDuration - (DeviceNow() - _lastGainedDeviceTime);
  // More than a whole step can only be left when the stamp lies in the future. Moving it to one
  // duration ago makes the next step due now.
  if (remaining > _gainDuration) {
    // The device's clock has gone back.
    _lastGainedDeviceTime = ToInt(DeviceNow() - _gainDuration);
    remaining = 0;
  }
  return isMaxedEnergy() ? -1 : ToInt(remaining);
}

EnergyTracker::Gain EnergyTracker::GainOver(int64_t seconds) const {
  if (!regenerates() || isMaxedEnergy() || seconds < _gainDuration) return {};
  const int64_t steps = seconds / _gainDuration;
  const int room = ToInt(int64_t{_maxEnergy} - _energy);
  const int energy = SaturatingMultiply(ToInt(steps), _gainAmount);
  // Short of full, only whole steps are used up; a pool that fills uses the entire stretch, so no
  // time is banked. For 150 seconds at 2 energy per 60, a pool at 1 of 10 gets 4 for 120 seconds,
  // and one at 7 of 10 gets 3 for all 150.
  return energy < room ? Gain{energy, steps * _gainDuration} : Gain{room, seconds};
}

}  // namespace sv
