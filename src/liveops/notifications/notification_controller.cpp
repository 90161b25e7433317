/*
 * Turns the player's leaving and returning into scheduled and cancelled notifications. A pause or
 * quit goes through `WhenInitialized` to `ScheduleNotifications`, which works out a delay for each
 * kind of notice and hands it to `ScheduleNotification`; a resume cancels everything. Delays are
 * computed at the moment of leaving from the current energy, ad and gem timers, so nothing has to
 * be kept up to date during play. `Start` must register the channel before anything is sent, which
 * is why earlier requests wait for `OnInitialized`.
 */
#include "liveops/notifications/notification_controller.h"

#include <algorithm>
#include <exception>

#include "core/tunables/variables.h"
#include "economy/energy/energy_controller.h"
#include "engine/device/application.h"
#include "engine/device/notification_service.h"
#include "engine/prelude.h"
#include "gamedata/backend/time_helper.h"
#include "services/ads/gem_ad_button.h"
#include "services/ads/reward_ad_button.h"
#include "ui/localization/sv_localization.h"

namespace sv {
namespace {

constexpr std::string_view SMALL_ICON = "icon_0";
constexpr std::string_view LARGE_ICON = "icon_1";

// With `debugTimedNotifications`, in seconds.
constexpr int DEBUG_ENERGY_DELAY = 10;
constexpr int DEBUG_REACTIVATION_DELAY = 20;
constexpr int DEBUG_REACTIVATION_STEP = 10;
constexpr int DEBUG_GEM_AD_DELAY = 15;
constexpr int DEBUG_FREE_GEM_DELAY = 25;

std::string title() { return std::string(Application::productName()); }

}  // namespace

SV_COMPONENT(NotificationController);

void ReactivationNotification::Describe(Fields& fields) {
  fields("hoursToReturn", hoursToReturn);
  fields("messages", messages);
  fields("messageLocalizationIds", messageLocalizationIds);
}

void NotificationController::Describe(Fields& fields) {
  fields("isEnabled", _isEnabled);
  fields("reactivationNotifications", _reactivationNotifications);
  fields("permissionsLevel", _permissionsLevel);
}

void NotificationController::OnCreate() {
  // Heard from the start, so that a leave before `Start` is scheduled once the controller is ready.
  Application::pauseChanged().Subscribe(this, &NotificationController::OnApplicationPause);
  Application::quitting().Subscribe(this, &NotificationController::OnApplicationQuit);
}

void NotificationController::Start() {
  // When switched off, the controller never becomes initialised. The pause, quit and permission
  // handlers test the same flag first, so they leave no action waiting for an event that will not
  // come.
  if (!_isEnabled) return;
  NotificationService::RegisterChannel(
      {.id = std::string(ANDROID_CHANNEL_ID), .name = "Default", .description = "Game notifications", .importance = 3});
  // Set before the event is raised, so that a listener which calls back into `WhenInitialized`
  // runs at once instead of subscribing again.
  _isInitialized = true;
  OnInitialized.Raise();
}

// Without a variable the level is 0.
int NotificationController::permissionsLevel() const { return _permissionsLevel ? _permissionsLevel->Value() : 0; }

void NotificationController::RequestPermissions() {
  if (!_isEnabled) return;
  Log::Info("[NotificationController] Requesting Permissions");
  WhenInitialized([] {});
}

void NotificationController::OnApplicationPause(bool isPaused) {
  if (!_isEnabled) return;
  if (isPaused) {
    WhenInitialized([this] { ScheduleNotifications(); });
  } else {
    WhenInitialized([this] { CancelAllNotifications(); });
  }
}

void NotificationController::OnApplicationQuit() {
  // A pause may already have scheduled the same notices. Their ids are fixed, so this second round
  // replaces them and the player does not get each one twice.
  if (_isEnabled) WhenInitialized([this] { ScheduleNotifications(); });
}

void NotificationController::WhenInitialized(std::function<void()> action) {
  // Once ready, the action runs before this returns, so a quit has scheduled its notices by the
  // time its handler ends.
  if (_isInitialized) return action();
  OnInitialized.Subscribe(this, [this, action = std::move(action)] {
    OnInitialized.Unsubscribe(this);
    action();
  });
}

void NotificationController::ScheduleNotifications() {
  ScheduleRefuel();
  ScheduleReactivations();
  ScheduleGemOffers();
}

int NotificationController::ComputeRefuelDelay(int energy, int maxEnergy, int gainAmount, int gainDuration,
                                               int timeToNextEnergy) {
  const int64_t gain = gainAmount;
  // `rest` is what is still missing after the next gain, and 0 if that gain already fills the
  // pool. With energy 3 of 10 and a gain of 2, it is 10 - 3 - 2 = 5.
  const int64_t rest = std::max<int64_t>(int64_t{maxEnergy} - energy - gain, 0);
  // Rounds up, since a partly used gain still takes a whole period: (5 + 2 - 1) / 2 = 3. A gain of
  // 0 would divide by zero, so the caller has to rule it out.
  const int64_t ticks = (rest + gain - 1) / gain;
  // With periods of 600 seconds and 100 to the next gain, 3 * 600 + 100 = 1900. The sum is made in
  // 64 bits because many long periods can exceed an `int`; a larger result is cut to `INT32_MAX`,
  // and a negative one to 0.
  return static_cast<int>(std::clamp<int64_t>(ticks * gainDuration + timeToNextEnergy, 0, INT32_MAX));
}

void NotificationController::ScheduleRefuel() {
  EnergyController* energy = EnergyController::instance();
  EnergyTracker* pool = energy ? energy->mainEnergyTracker() : nullptr;
  // A pool that is full, or holds more than its maximum, has no refuel to announce.
  if (!pool || pool->energy() >= pool->maxEnergy()) return;
  const int gain = energy->energyGainAmount();
  // Protects the division in `ComputeRefuelDelay`. The debug delay does not call it, so a test
  // still gets its notice with no gain.
  if (gain <= 0 && !debugTimedNotifications) {
    return Log::Error("[NotificationController] The main pool gains {} energy: no refuel notice.", gain);
  }
  const int delay = debugTimedNotifications
                        ? DEBUG_ENERGY_DELAY
                        : ComputeRefuelDelay(pool->energy(), pool->maxEnergy(), gain, energy->energyGainDuration(),
                                             pool->GetTimeToNextEnergy());
  ScheduleNotification(delay, title(), SVLocalization::GetTranslation("NOTIFICATION_REFUELED"), ENERGY_NOTIF_ID, 1);
}

void NotificationController::ScheduleReactivations() {
  for (int i = 0; i < static_cast<int>(_reactivationNotifications.size()); ++i) {
    const ReactivationNotification& reminder = _reactivationNotifications[i];
    // Checked before the random pick below, which would have no element to take from an empty
    // list.
    if (reminder.messageLocalizationIds.empty()) {
      Log::Error("[NotificationController] Reminder {} has no text, and is left out.", i);
      // The position is still used up: if the second reminder is left out, the third keeps id 102
      // and badge 3.
      continue;
    }
    // In debug mode the reminders come 10 seconds apart, the first after 20, the second after 30
    // and the third after 40, so that they can be told apart.
    const int delay = debugTimedNotifications ? DEBUG_REACTIVATION_DELAY + DEBUG_REACTIVATION_STEP * i
                                              : TimeHelper::GetSeconds(reminder.hoursToReturn, 0);
    const std::vector<TextId>& texts = reminder.messageLocalizationIds;
    const std::string text = SVLocalization::GetTranslation(texts[Random::Range(0, static_cast<int>(texts.size()))]);
    ScheduleNotification(delay, title(), text, REACTIVATION_NOTIF_BASE_ID + i, i + 1);
  }
}

void NotificationController::ScheduleGemOffers() {
  // An offer that can be claimed already gets no notice, as there is no moment to wait for. This
  // holds in debug mode too: the short delay replaces a running countdown but does not create one.
  if (RewardAdButton::nextClaimTimeInSeconds() > 0) {
    const int delay = debugTimedNotifications ? DEBUG_GEM_AD_DELAY : RewardAdButton::nextClaimTimeInSeconds();
    ScheduleNotification(delay, title(), SVLocalization::GetTranslation("NOTIFICATION_AD_GEM"), GEM_AD_NOTIF_ID, 1);
  }
  // Read once, so the test and the delay use the same value.
  const int timeToFreeGems = GemAdButton::ComputeTimeToFreeGems();
  if (timeToFreeGems > 0) {
    const int delay = debugTimedNotifications ? DEBUG_FREE_GEM_DELAY : timeToFreeGems;
    ScheduleNotification(delay, title(), SVLocalization::GetTranslation("NOTIFICATION_FREE_GEM"), FREE_GEM_NOTIF_ID, 1);
  }
}

void NotificationController::ScheduleTestNotification(int secondsFromNow, const std::string& title,
                                                      const std::string& message, int id, int badgeNumber) {
  // `ScheduleNotification` itself does not look at the switch, so it is tested here.
  if (_isEnabled) ScheduleNotification(secondsFromNow, title, message, id, badgeNumber);
}

void NotificationController::ScheduleNotification(int secondsFromNow, const std::string& title,
                                                  const std::string& message, int id, int badgeNumber) {
  Log::Info("Scheduling Notification: {} > {} > {}", secondsFromNow, title, message);
  try {
    // The service takes a point in time, not a delay, so the seconds are added to the current
    // epoch time.
    NotificationService::SendNotification({.id = id,
                                           .channelId = std::string(ANDROID_CHANNEL_ID),
                                           .title = title,
                                           .text = message,
                                           .smallIcon = std::string(SMALL_ICON),
                                           .largeIcon = std::string(LARGE_ICON),
                                           .fireTime = Time::epochSeconds() + secondsFromNow,
                                           .badgeNumber = badgeNumber});
  } catch (const std::exception& exception) {
    // Caught for each notice separately, so that one which fails does not stop the others
    // scheduled after it.
    Log::Error("[NotificationController] ScheduleNotification exception:{}", exception.what());
  }
}

void NotificationController::CancelAllNotifications() {
  NotificationService::CancelAllDisplayedNotifications();
  NotificationService::CancelAllScheduledNotifications();
  NotificationService::CancelAllNotifications();
}

}  // namespace sv
