#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <deque>
#include <string>

namespace sv {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

/// The log, on standard error. Main thread only. An error here is a message, not a counted fault (see `Faults`).
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(LogLevel level, std::string text);

  /// With output off, lines are still kept in `recent`.
  static void SetOutputEnabled(bool isEnabled);
  static bool isOutputEnabled();

  /// The latest few thousand lines, oldest first.
  static const std::deque<LogLine>& recent();
  /// Lines written since the launch.
  static uint64_t count();
};

}  // namespace sv
