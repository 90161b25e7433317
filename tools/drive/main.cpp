/*
 * Runs the engine from a command line and a script. The options fill a Launch, Drive makes the
 * engine from it and plays the opening frames, and then each line of the script is run as a
 * command. Every answer goes to standard output as one line of JSON, while faults and errors go to
 * standard error. The exit code tells whether all went well.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>

#include "driver.h"
#include "engine/base/faults.h"
#include "engine/device/display.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/rendering.h"
#include "launch.h"

namespace sv {
namespace {

/// One frame opens the scene, and the next starts and draws it.
constexpr int OPENING_FRAMES = 2;

void DeclareOptions(CLI::App& options, Launch& launch) {
  // An option given twice takes its last value and is no error. Defaults reach the options added
  // after them, so this comes first.
  options.option_defaults()->take_last();
  options.add_option("--data-dir", launch.dataFolder, "Where the saved game is kept")->type_name("DIR")->required();
  options.add_option("--seed", launch.seed, "Decides everything left to chance")->type_name("N")->capture_default_str();
  options.add_option("--size", launch.size, "The screen in pixels; 1300x600 by default")->type_name("WxH");
  options.add_option("--dpi", launch.dpi, "The screen's density; unknown by default")->type_name("N");
  options.add_option("--locale", launch.locale, "The device's language; en by default")->type_name("NAME");
  options.add_option("--now", launch.now, "Where the wall clock starts; the real time by default")->type_name("EPOCH");
  options.add_option("--server", launch.serverUrl, "A scarvale-server, in place of the built-in one")->type_name("URL");
  options.add_flag("--offline", launch.isOffline, "Start without a network");
  options.add_flag("--development", launch.isDevelopment, "Use the development build settings");
  options.add_option("--scene", launch.scene, "Open this scene first")->type_name("NAME");
  options.add_flag("--window", launch.hasWindow, "Show the frames in a window, in real time");

  const auto addList = [&](const char* name, std::vector<std::string>& list, const char* form, const char* purpose) {
    // As single strings, because the parser would take a value in square brackets apart.
    const auto append = [&list](const std::string& item) { list.push_back(item); };
    // Runs the callback at each occurrence, so two --set options both end up in the list, where
    // take_last alone would keep the second. The callback holds a reference to the list, so the
    // launch must outlive the parsing.
    options.add_option_function<std::string>(name, append, purpose)->type_name(form)->trigger_on_parse();
  };
  addList("--set", launch.overrides, "ASSET.FIELD=VALUE", "Override an authored value");
  addList("--pref", launch.prefs, "KEY=VALUE", "Store a preference before the launch");
}

/// True when every command succeeded and nothing faulted.
bool Drive(const Launch& launch, std::istream& script) {
  Engine engine({.dataFolder = launch.dataFolder, .seed = launch.seed, .now = launch.now});
  // Before the options, which may change the screen that the window measured.
  std::optional<Window> window;
  // Declared after the window, so that it is made after it and destroyed before it.
  std::optional<GlPainter> painter;
  if (launch.hasWindow) window.emplace(), painter.emplace();
  launch.Prepare();
  Driver driver(engine);
  if (window) {
    // Holds references to the window and the painter. The driver is declared after both, so it is
    // gone before they are.
    driver.ShowFrames([&] {
      painter->Paint(Rendering::drawList(), Display::width(), Display::height());
      window->Present();
    });
  }
  driver.RunFrames(OPENING_FRAMES);

  bool hasSucceeded = true;
  for (std::string text; std::getline(script, text);) {
    const Arguments line(text);
    // Blank lines get no answer, so answers can be fewer than lines.
    if (line.isEmpty()) continue;
    const Json answer = driver.Answer(line);
    // A failed command does not end the script; it is remembered for the exit code.
    hasSucceeded &= answer["ok"].get<bool>();
    // Flushed after each answer, so that a program at the other end of a pipe can read it before
    // it sends the next command.
    std::cout << Dump(answer) << std::endl;
  }

  // Shut down before the count, so that faults on the way out fail the launch too.
  engine.Shutdown();
  if (Faults::count() > 0) fmt::print(stderr, "Faults in this launch: {}\n", Faults::count());
  return hasSucceeded && Faults::count() == 0;
}

}  // namespace
}  // namespace sv

int main(int argc, char** argv) {
  sv::Launch launch;
  // Set before the parsing, so that --now can replace it.
  launch.now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string scriptPath;
  CLI::App options("Plays Scarvale without a window, by commands. See docs/driver.md.", "scarvale-drive");
  sv::DeclareOptions(options, launch);
  options.add_option("SCRIPT", scriptPath, "Commands, one a line; standard input by default")->check(CLI::ExistingFile);
  CLI11_PARSE(options, argc, argv);

  try {
    std::ifstream file(scriptPath);
    // Without a path the file is not open either, but then the commands come from standard input.
    if (!scriptPath.empty() && !file) throw std::runtime_error(fmt::format("{} cannot be read.", scriptPath));
    return sv::Drive(launch, scriptPath.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
