#pragma once

#include <memory>

#include "ui/buttons/base_button.h"

namespace sv {

class IntVariable;

/// The hub's way into the event: switches the game to event mode and opens the event garage. While the event is not
/// ready it asks the events controller to load, and holds input until the controller reports or `loadingTimeoutTime`
/// seconds have passed; a time-out opens and shows nothing.
class EventButton : public BaseButton {
 public:
  /// It listens to the events controller from when it is made, so it wakes after it.
  static constexpr int ORDER = 1;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnClick() override;

  /// Shows the button once the event's level is unlocked. The first call on a button that is not listening yet only
  /// makes it listen.
  void UpdateState();
  /// Opens the event garage when the event is running and this build may show it.
  bool TryOpenEventGarage();
  /// Nothing calls it: says that the event could not be had.
  void ShowFailedToLoadPopup();

  /// Input is held while it waits for the controller.
  bool isWaiting() const { return _loadingTimeLeft > 0; }

 private:
  void Initialize();
  void OnStateChange();
  void StopWaiting();

  std::shared_ptr<IntVariable> loadingTimeoutTime;
  bool _isInitialized = false;
  /// Seconds left of the wait; not above 0 while none runs.
  float _loadingTimeLeft = -1;
};

}  // namespace sv
