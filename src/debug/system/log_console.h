#pragma once

#include <cstdint>
#include <string>

#include "debug/system/labelled_debug_button.h"
#include "engine/scene/component.h"

namespace sv {

class Label;

/// The latest lines of the log over everything on the screen, for whoever holds the phone. It shows them while the
/// log's output is switched off too, and lets every touch through to the game. Only a build with cheats shows it:
/// from the launch on while the save's "SHOW_DEBUG_CONSOLE" holds 1, and whenever the debug menu switches it on.
class LogConsole : public Component {
 public:
  static constexpr std::string_view TEMPLATE_PATH = "UI/Debug/LogConsole";

  /// At the launch: shows it when the switch is on, in a build with cheats.
  static void ShowAtLaunch();
  /// Refused, with a warning, in a build without cheats. It stays across scene loads.
  static void Show();
  static void Hide();
  static bool isShown();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Refresh();

  Ref<Label> _lines;
  /// How many of the latest lines show, and how many characters of each.
  int _lineCount = 12;
  int _lineLength = 150;
  uint64_t shownCount = 0;
};

/// Switches the log console on or off, for this launch and the next ones.
class OpenDebugConsoleButton : public LabelledDebugButton {
 protected:
  void Act() override;
  std::string LabelText() const override;
};

}  // namespace sv
