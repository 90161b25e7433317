#pragma once

#include <string>
#include <string_view>

#include "engine/scene/task.h"

namespace sv {

/// The device's advertising id, with one subclass for each kind of platform.
class AAdvertisingIdentifier {
 public:
  static constexpr std::string_view INVALID = "00000000-0000-0000-0000-000000000000";
  static constexpr std::string_view PLAYER_PREFS_KEY = "CACHED ADVERTISING IDENTIFIER";

  /// Neither blank nor `INVALID`.
  static bool IsValid(std::string_view id);

  virtual ~AAdvertisingIdentifier() = default;

  virtual bool isTrackingAllowed() const = 0;
  /// Done at once on a platform that asks for no leave.
  virtual Task<> RequestTrackingAuthorizationAsync();
  /// The stored id if it is valid; otherwise the platform is asked again.
  Task<std::string> GetAsync();

 protected:
  virtual Task<std::string> GetInternal() = 0;
};

class GAID : public AAdvertisingIdentifier {
 public:
  bool isTrackingAllowed() const override { return true; }

 protected:
  Task<std::string> GetInternal() override;
};

class IDFA : public AAdvertisingIdentifier {
 public:
  bool isTrackingAllowed() const override;
  Task<> RequestTrackingAuthorizationAsync() override;

 protected:
  Task<std::string> GetInternal() override;
};

class UnsupportedAdId : public AAdvertisingIdentifier {
 public:
  bool isTrackingAllowed() const override { return false; }

 protected:
  Task<std::string> GetInternal() override;
};

}  // namespace sv
