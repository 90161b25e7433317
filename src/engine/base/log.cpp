/*
 * Keeps the log's state in one `Global`, so a relaunch starts with an empty log. Every line passes
 * through `Write`, which prints it if output is on and records it either way.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/global.h"

namespace sv {
namespace {

constexpr size_t KEPT_LINES = 4000;

struct LogState {
  std::deque<LogLine> recent;
  uint64_t count = 0;
  bool isOutputEnabled = true;
};

const char* PrefixOf(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  LogState& log = Global<LogState>();
  if (log.isOutputEnabled) std::fprintf(stderr, "%s%s\n", PrefixOf(level), text.c_str());
  // Dropping the oldest line first holds the list at 4000; `count` goes on rising, so it can
  // exceed the list's size.
  if (log.recent.size() == KEPT_LINES) log.recent.pop_front();
  log.recent.push_back({level, std::move(text)});
  ++log.count;
}

void Log::SetOutputEnabled(bool isEnabled) { Global<LogState>().isOutputEnabled = isEnabled; }

bool Log::isOutputEnabled() { return Global<LogState>().isOutputEnabled; }

const std::deque<LogLine>& Log::recent() { return Global<LogState>().recent; }

uint64_t Log::count() { return Global<LogState>().count; }

}  // namespace sv
