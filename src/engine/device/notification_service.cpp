/*
 * Keeps channels and notices in one global record. Nothing marks a notice as displayed: each query
 * or cancellation compares its fire time with the clock at that moment, so it passes from
 * scheduled to displayed by itself. A channel must be registered before a notice that names it is
 * sent.
 */
#include "engine/device/notification_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/global.h"
#include "engine/base/time.h"

namespace sv {
namespace {

struct NotificationState {
  std::vector<NotificationService::Channel> channels;
  std::vector<NotificationService::Notification> notifications;
};

NotificationState& state() { return Global<NotificationState>(); }

bool IsDue(const NotificationService::Notification& notification) {
  // The exact second counts as due, so SendNotification also refuses a fire time equal to now.
  return notification.fireTime <= Time::epochSeconds();
}

std::vector<NotificationService::Notification> Those(bool areDue) {
  std::vector<NotificationService::Notification> found;
  for (const auto& notification : state().notifications) {
    if (IsDue(notification) == areDue) found.push_back(notification);
  }
  std::ranges::sort(found, [](const auto& a, const auto& b) {
    // Ids are unique in the list, so ties in time are always settled and the order is the same on
    // every call.
    return a.fireTime != b.fireTime ? a.fireTime < b.fireTime : a.id < b.id;
  });
  return found;
}

void RemoveIf(bool areDue) {
  std::erase_if(state().notifications, [areDue](const auto& n) { return IsDue(n) == areDue; });
}

}  // namespace

void NotificationService::RegisterChannel(const Channel& channel) {
  std::vector<Channel>& channels = state().channels;
  // A known id is overwritten in place, which keeps the channel's position and leaves its notices
  // alone.
  const auto known = std::ranges::find(channels, channel.id, &Channel::id);
  if (known != channels.end()) {
    *known = channel;
  } else {
    channels.push_back(channel);
  }
}

void NotificationService::SendNotification(const Notification& notification) {
  // Both checks come before the erase below, so a refused notice leaves an earlier one with the
  // same id standing.
  if (std::ranges::find(state().channels, notification.channelId, &Channel::id) == state().channels.end()) {
    throw std::invalid_argument(fmt::format("No notification channel \"{}\".", notification.channelId));
  }
  if (IsDue(notification)) {
    throw std::invalid_argument(fmt::format("Notification {} would fire in the past.", notification.id));
  }
  std::vector<Notification>& notifications = state().notifications;
  // Removes a displayed notice as well as a scheduled one, which keeps ids unique.
  std::erase_if(notifications, [&](const Notification& other) { return other.id == notification.id; });
  notifications.push_back(notification);
}

void NotificationService::CancelAllDisplayedNotifications() { RemoveIf(true); }
void NotificationService::CancelAllScheduledNotifications() { RemoveIf(false); }
// Channels stay registered.
void NotificationService::CancelAllNotifications() { state().notifications.clear(); }

const std::vector<NotificationService::Channel>& NotificationService::channels() { return state().channels; }
std::vector<NotificationService::Notification> NotificationService::scheduled() { return Those(false); }
std::vector<NotificationService::Notification> NotificationService::displayed() { return Those(true); }

}  // namespace sv
