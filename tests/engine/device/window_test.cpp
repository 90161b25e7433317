#include "engine/device/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/device/display.h"
#include "support/engine_test.h"

namespace sv {
namespace {

/// A window that draws to no screen, so that it opens without a display.
class WindowTest : public EngineTest {
 protected:
  WindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

  static Vec2 WindowSize() {
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
    return Vec2(width, height);
  }
};

// The game turns the screen (forced portrait); the window takes on the turn at its next poll, and keeps it.
TEST_F(WindowTest, TheWindowTurnsWithTheScreenAndStaysTurned) {
  Window window;
  ASSERT_EQ(WindowSize(), Vec2(Display::DEFAULT_WIDTH, Display::DEFAULT_HEIGHT));
  const std::pair<ScreenOrientation, Vec2> turns[] = {
      {ScreenOrientation::Portrait, Vec2(Display::DEFAULT_HEIGHT, Display::DEFAULT_WIDTH)},
      {ScreenOrientation::PortraitUpsideDown, Vec2(Display::DEFAULT_HEIGHT, Display::DEFAULT_WIDTH)},
      {ScreenOrientation::LandscapeLeft, Vec2(Display::DEFAULT_WIDTH, Display::DEFAULT_HEIGHT)},
  };
  for (const auto& [orientation, size] : turns) {
    Display::SetOrientation(orientation);
    for (int poll = 0; poll < 4; ++poll) window.PollEvents();
    EXPECT_EQ(WindowSize(), size) << static_cast<int>(orientation);
    EXPECT_EQ(Display::size(), size) << static_cast<int>(orientation);
  }
}

}  // namespace
}  // namespace sv
