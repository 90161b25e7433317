#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sv {

enum class TrackingAuthorizationStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

/// What a phone knows of its advertising id. This one has none, and asks the player nothing.
class AdvertisingService {
 public:
  using IdCallback = std::function<void(const std::string& id, bool isTrackingEnabled, const std::string& error)>;

  static AdvertisingService& current();
  static void Use(std::unique_ptr<AdvertisingService> service);

  virtual ~AdvertisingService() = default;

  /// For a system that gives the id on request. False when it refuses, and then it never calls back.
  virtual bool RequestId(IdCallback /*callback*/) { return false; }

  // For a system that gives the id at once, and may want the player's leave first.

  /// Dotted, such as "14.5".
  virtual std::string systemVersion() const { return "0.0"; }
  virtual bool isTrackingEnabled() const { return false; }
  virtual std::string advertisingId() const { return ""; }
  virtual TrackingAuthorizationStatus status() const { return TrackingAuthorizationStatus::NOT_DETERMINED; }
  virtual void RequestAuthorization(std::function<void()> onReply) { onReply(); }
};

}  // namespace sv
