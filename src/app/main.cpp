/*
 * Runs the game in a window, from the command line to the exit code. `main` prints whatever
 * exception escapes and answers failure; `Run` turns the arguments into settings; `Play` builds
 * the engine, applies the settings, loads the first scene and only then opens the window, painter
 * and audio. Each pass of its loop waits for the frame to fall due, takes in events, advances the
 * game and paints what it drew. While the game is asleep the loop blocks on window events instead
 * of running frames.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/frame_pacer.h"
#include "engine/audio/audio.h"
#include "engine/device/application.h"
#include "engine/device/application_settings.h"
#include "engine/device/display.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "engine/prelude.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/rendering.h"
#include "engine/storage/data_folder.h"

namespace sv {
namespace {

// Seconds since the start of 1970, with their fraction.
double SystemTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Play(const std::string& dataFolder, const std::string& serverUrl, bool isOffline, bool isDevelopment,
          const std::string& scene) {
  Engine engine({.dataFolder = dataFolder, .seed = std::random_device()(), .now = SystemTime()});
  Application::SetDevelopment(isDevelopment);
  Network::SetServerUrl(serverUrl);
  Network::SetReachable(!isOffline);
  ApplicationSettings::LoadFirstScene(scene);
  // Locals are destroyed in reverse, so the painter goes before the window, and the engine after
  // both.
  Window window;
  GlPainter painter;
  Audio::OpenDevice();

  FramePacer pacer;
  while (!Application::isQuitting()) {
    const int target = Application::targetFrameRate();
    // A target of zero or less means the display's own refresh rate.
    const double seconds = pacer.AwaitFrame(target > 0 ? target : window.refreshRate());
    // Polled after the wait, so that the frame works with input that came in during it.
    window.PollEvents();
    // The player may have set the clock, and a sleeping machine does not count its frames.
    Time::SetWallClock(SystemTime() - seconds);
    engine.Frame(seconds);
    painter.Paint(Rendering::drawList(), Display::width(), Display::height());
    window.Present();
    while (Application::isAsleep() && !Application::isQuitting()) window.AwaitEvent();
  }
  engine.Shutdown();
}

int Run(int argc, char** argv) {
  std::string dataFolder = DataFolder::DefaultPath();
  std::string serverUrl;
  std::string scene;
  bool isOffline = false;
  bool isDevelopment = false;
  CLI::App arguments("Roll an armed boulder downhill, through the zombies and ahead of the avalanche.", "scarvale");
  arguments.set_version_flag("--version", fmt::format("Scarvale {}", Application::version()));
  arguments.add_option("--data-dir", dataFolder, "Where the saved game is kept")
      ->type_name("DIR")
      ->capture_default_str();
  arguments.add_option("--server", serverUrl, "A scarvale-server to play online with")->type_name("URL");
  arguments.add_flag("--offline", isOffline, "Play without the online service");
  arguments.add_flag("--development", isDevelopment, "Use the development build settings");
  arguments.add_option("--scene", scene, "Open this scene first")->type_name("NAME");
  // Returns from `Run` with an exit code on `--help`, `--version` or a bad argument, so no engine
  // is made for those.
  CLI11_PARSE(arguments, argc, argv);

  Play(dataFolder, serverUrl, isOffline, isDevelopment, scene);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sv

int main(int argc, char** argv) {
  try {
    return sv::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  } catch (...) {
    std::fputs("An unknown error\n", stderr);
  }
  return EXIT_FAILURE;
}
