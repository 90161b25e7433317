/*
 * Connects the game to SDL. The constructor starts video, creates the window and its OpenGL ES
 * context, then measures the display, reads the locale and installs the system's desktop.
 * PollEvents and the blocking AwaitEvent pass events through Handle to the input, application or
 * display, with pointer positions turned into screen pixels from the bottom left. Present shows
 * the finished frame.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/input/input.h"

namespace sv {
namespace {

constexpr int SMALLEST_WIDTH = 480;
constexpr int SMALLEST_HEIGHT = 270;
constexpr int USUAL_REFRESH_RATE = 60;

class SystemDesktop : public Desktop {
 public:
  std::string clipboard() const override {
    // SDL allocates this text and SDL_free must release it, which happens after the returned
    // string has taken its copy.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  bool Open(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

[[noreturn]] void Fail(std::string_view what) {
  // SDL keeps only its latest error, so call this right after the step that failed.
  throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Without a display SDL falls back on drawing into memory, where the game would run unseen for ever.
bool StartVideo() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment is taken as intended, even one that shows nothing.
  if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return true;
  // Fail reads this back as the reason in its message.
  SDL_SetError("no display was found");
  return false;
}

// SDL applies these attributes when it creates a window and context, so this must run before both.
void AskForOpenGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

void ReadLocale() {
  // One allocation holds the whole list, in order of preference, so the first entry is the one to
  // use. Without any, the language stays as it was.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (locales && locales->language) Device::SetLocale(locales->language);
}

Key KeyOf(SDL_Keycode code) {
  // Relies on Key listing A to Z in order without gaps, as SDL does: SDLK_c lies 2 past SDLK_a and
  // gives Key::A + 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE:
    // Android's back button arrives as this key.
    case SDLK_AC_BACK: return Key::Escape;
    default: return Key::None;
  }
}

// SDL counts left, middle, right from 1; here right comes before middle, from 0. Other buttons
// give -1, which Handle still passes on.
int ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

Window::Window() : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  // `Input` joins mouse and fingers itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Keeps SDL from asking X11 window managers to switch off compositing for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!StartVideo()) Fail("The game cannot open a window");

  AskForOpenGlEs3();
  window.reset(SDL_CreateWindow(std::string(Application::productName()).c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, Display::DEFAULT_WIDTH, Display::DEFAULT_HEIGHT,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) Fail("The game cannot open a window");
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) Fail("The game needs OpenGL ES 3");
  // Asks for Present to wait for the screen's refresh. The result is not checked, so a driver that
  // refuses does not stop the launch.
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);

  MeasureDisplay();
  ReadLocale();
  Device::SetDesktop(std::make_unique<SystemDesktop>());
}

// The context goes before its window, and both before SDL_Quit. Left to the members' own
// destructors, they would be released after SDL had shut down.
Window::~Window() {
  context.reset();
  window.reset();
  SDL_Quit();
}

void Window::PollEvents() {
  // Comes before the events: a size event handled first would measure the unturned window and
  // overwrite the turn that the game asked for.
  FollowTurn();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::AwaitEvent() {
  // Sleeps until something happens and handles that one event; others stay queued for the next
  // call.
  if (SDL_Event event; SDL_WaitEvent(&event)) Handle(event);
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
  // SDL reports 0 for an unknown rate, and the zeroed mode gives the same when the query fails.
  return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowChange(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event);
    case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
    case SDL_MOUSEMOTION: return Input::QueueMouseMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::QueueMouseWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return Input::QueueMouseButton(ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                     ToScreen(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    default: return;
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const Key key = KeyOf(event.key.keysym.sym);
  const bool isDown = event.type == SDL_KEYDOWN;
  Input::QueueKey(key, isDown);
  // A paste takes the same road as typed text. KMOD_CTRL matches either Ctrl key.
  if (isDown && key == Key::V && (event.key.keysym.mod & KMOD_CTRL)) Input::QueueText(Device::clipboard());
}

void Window::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A touchpad reports fingers too, and moves the mouse with them.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
  // SDL gives finger positions as 0 to 1 from the top left: on 1300x600, (0.5, 0.25) becomes (650,
  // 450). The mask clears the sign bit, so the id is never negative.
  Input::QueueTouch(finger.fingerId & INT64_MAX, phase, Vec2(finger.x, 1 - finger.y) * Display::size());
}

void Window::HandleWindowChange(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return MeasureDisplay();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::QueueFocus(true);
    // Losing the focus does not pause the game; only hiding or minimizing the window does.
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::QueueFocus(false);
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return Application::QueuePause(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Application::QueuePause(false);
    default: return;
  }
}

void Window::MeasureDisplay() {
  // Stays 0, which Display takes as unknown, when SDL cannot tell.
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr);
  Display::SetDpi(dpi);
  int width = 0, height = 0;
  // Pixels, which on a high-density screen outnumber the points of SDL_GetWindowSize.
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  Display::SetSize(width, height);
}

void Window::FollowTurn() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  // Acts only when Display holds exactly the window's sides swapped, such as 600x1300 against
  // 1300x600. Other differences are left to the size events.
  if (width == height || Display::width() != height || Display::height() != width) return;
  // The game turned the screen: the window swaps its sides too, and reports its new size as it settles.
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(window.get(), &pointsWide, &pointsHigh);
  // SDL takes points here, not pixels, hence the second measurement.
  SDL_SetWindowSize(window.get(), pointsHigh, pointsWide);
}

Vec2 Window::ToScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  // Mouse positions come in points from the top left. In a window of 650x300 points and 1300x600
  // pixels, (100, 50) flips to (100, 250) and scales to (200, 500). The lower bound of 1 avoids
  // dividing by zero.
  return Vec2(x, height - y) * Display::size() / Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace sv
