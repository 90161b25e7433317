#pragma once

#include <memory>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace sv {

/// The game's window, with an OpenGL ES 3 context that is current while it lives. It feeds `Input`, `Display`,
/// `Device` and `Application`, so it comes after the engine.
class Window {
 public:
  /// Throws, with a message meant for the player, when there is no display or no OpenGL ES 3.
  Window();
  ~Window();

  /// Passes on what has happened since the last call.
  void PollEvents();
  /// Sleeps until something happens, and passes it on.
  void AwaitEvent();
  /// Shows what was drawn.
  void Present();

  /// Frames a second of the monitor that the window is on.
  int refreshRate() const;

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleWindowChange(const SDL_Event& event);
  void MeasureDisplay();
  /// Takes on a turn of `Display::SetOrientation`.
  void FollowTurn();
  /// From the window's points, counted from the top, to pixels from the bottom.
  Vec2 ToScreen(int x, int y) const;

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace sv
