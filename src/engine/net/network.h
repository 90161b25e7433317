#pragma once

#include <string>

namespace sv {

/// Whether the device is online. While it is not, every request fails, whichever way it travels.
class Network {
 public:
  static bool isReachable();
  /// For the driver and tests.
  static void SetReachable(bool isReachable);

  /// The online service that this launch was pointed at; empty for the one inside the game.
  static const std::string& serverUrl();
  static void SetServerUrl(std::string url);
};

}  // namespace sv
