#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sv {

/// What the command line asks of a launch.
struct Launch {
  /// Sets up the engine that has just been made, and asks for the first scene. Throws on a mistake in an option.
  void Prepare() const;

  std::string dataFolder;
  uint64_t seed = 1;
  double now = 0;
  std::string size;
  float dpi = 0;
  std::string locale;
  std::string serverUrl;
  bool isOffline = false;
  bool isDevelopment = false;
  /// Draws each frame in a real window, at 60 frames a second in real time.
  bool hasWindow = false;
  std::vector<std::string> overrides;
  std::vector<std::string> prefs;
  std::string scene;
};

}  // namespace sv
