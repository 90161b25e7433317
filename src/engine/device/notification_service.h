#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sv {

/// The phone's local notifications: channels, and notices that show at a set time whether or not the game runs.
/// This one is local: it shows nothing and keeps, for this launch, what it was given. A notice counts as displayed
/// once the wall clock has reached its fire time, and as scheduled before that.
class NotificationService {
 public:
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    /// As the platform counts it: 3 is its default.
    int importance = 3;
  };

  struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Epoch seconds.
    int64_t fireTime = 0;
    int badgeNumber = 0;
  };

  /// A channel registered again takes the new settings.
  static void RegisterChannel(const Channel& channel);
  /// Replaces any notice with the same id. Throws `std::invalid_argument` for a channel that was never registered
  /// and for a fire time that has passed, and keeps nothing then.
  static void SendNotification(const Notification& notification);

  static void CancelAllDisplayedNotifications();
  static void CancelAllScheduledNotifications();
  static void CancelAllNotifications();

  static const std::vector<Channel>& channels();
  /// By fire time, then id.
  static std::vector<Notification> scheduled();
  static std::vector<Notification> displayed();
};

}  // namespace sv
