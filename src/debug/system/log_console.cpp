/*
 * Keeps one on-screen copy of the log and the saved switch that governs it. Show creates the copy
 * from a template the first time and reactivates it later, while Hide only deactivates it. While
 * active, the console compares the log's running count with the last one it drew, and rebuilds its
 * text when they differ. The button changes the saved switch and the console together, and
 * ShowAtLaunch reads that switch at the next start.
 */
#include "debug/system/log_console.h"

#include <algorithm>

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "core/startup/build_info.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(LogConsole);
SV_COMPONENT(OpenDebugConsoleButton);

namespace {

Ref<LogConsole>& Console() { return Global<Ref<LogConsole>>(); }

bool IsSwitchedOn() { return SaveController::GetInt(StateController::SHOW_DEBUG_CONSOLE) == 1; }

/// At most `length` characters, cut where a character starts.
std::string_view Shortened(std::string_view line, size_t length) {
  size_t end = 0;
  for (size_t count = 0; end < line.size() && count < length; ++count) {
    // Takes the lead byte, then the UTF-8 continuation bytes (10xxxxxx) after it. With a length of
    // 2, "aéb" is cut after 3 bytes, as "é" takes two.
    ++end;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
  }
  return line.substr(0, end);
}

}  // namespace

void LogConsole::ShowAtLaunch() {
  if (BuildInfo::info().CheatsEnabled && IsSwitchedOn()) Show();
}

void LogConsole::Show() {
  if (!BuildInfo::info().CheatsEnabled) return Log::Warning("[LogConsole] Only a development build shows the log");
  // Reactivating runs OnEnable, which draws what was logged while the console was hidden.
  if (Ref<LogConsole>& console = Console()) return console->node().SetActive(true);
  const Node* source = Content::FindTemplate(TEMPLATE_PATH);
  if (!source) return Log::Error("[LogConsole] There is no {}", TEMPLATE_PATH);
  Node& copy = Instantiate(*source);
  Scenes::MakePersistent(copy);
  Console() = copy.GetComponent<LogConsole>();
  if (!Console()) Log::Error("[LogConsole] {} has no LogConsole", TEMPLATE_PATH);
}

void LogConsole::Hide() {
  if (Ref<LogConsole>& console = Console()) console->node().SetActive(false);
}

bool LogConsole::isShown() { return Console() && Console()->node().activeInHierarchy(); }

void LogConsole::Describe(Fields& fields) {
  fields("lines", _lines);
  fields("lineCount", _lineCount);
  fields("lineLength", _lineLength);
}

void LogConsole::OnEnable() { Refresh(); }

void LogConsole::LateUpdate() {
  if (Log::count() != shownCount) Refresh();
}

void LogConsole::Refresh() {
  // Noted before the label is checked, so that a console without a label does not come back here
  // every frame.
  shownCount = Log::count();
  if (!_lines) return;
  const std::deque<LogLine>& recent = Log::recent();
  // A negative setting is raised to 0 before the cast; as a size_t, -1 would be huge and show
  // every line. With 40 recent lines and a count of 12, the loop starts at index 28.
  const size_t shown = std::min(recent.size(), static_cast<size_t>(std::max(_lineCount, 0)));
  std::string text;
  for (auto line = recent.end() - static_cast<std::ptrdiff_t>(shown); line != recent.end(); ++line) {
    if (!text.empty()) text += '\n';
    // An entry of several lines keeps them all, on one row of the console.
    std::string oneRow = line->text;
    std::ranges::replace(oneRow, '\n', ' ');
    text += Shortened(oneRow, static_cast<size_t>(std::max(_lineLength, 0)));
  }
  _lines->SetText(text);
}

void OpenDebugConsoleButton::Act() {
  if (IsSwitchedOn()) {
    SaveController::SetInt(StateController::SHOW_DEBUG_CONSOLE, 0, SaveLocation::LocalOnly);
    LogConsole::Hide();
  } else {
    SaveController::SetInt(StateController::SHOW_DEBUG_CONSOLE, 1, SaveLocation::LocalOnly);
    LogConsole::Show();
  }
}

std::string OpenDebugConsoleButton::LabelText() const {
  return fmt::format("Debug Console: {}", IsSwitchedOn() ? "ENABLED" : "DISABLED");
}

}  // namespace sv
