/*
 * Keeps the program's run state in one global record. Focus and pause are queued first and take
 * effect, with their events, only when BeginFrame announces them, so isPaused cannot change in the
 * middle of a frame. Quit merely sets a flag, which CancelQuit can clear again.
 */
#include "engine/device/application.h"

#include "engine/base/global.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"

namespace sv {
namespace {

/// A flag that changes only between frames, and says so.
struct Announced {
  explicit Announced(bool value) : value(value), queued(value) {}

  /// True when it changed.
  bool Announce() {
    // A change that is undone before the next frame, such as pause queued true and then false,
    // raises nothing.
    if (value == queued) return false;
    value = queued;
    // Raised after the value is set, so a handler that asks isPaused gets the new answer.
    changed.Raise(value);
    return true;
  }

  bool value;
  bool queued;
  Event<bool> changed;
};

struct ApplicationState {
  bool isDevelopment = false;
  int targetFrameRate = 60;
  Announced focus{true};
  Announced pause{false};
  bool isQuitting = false;
  Event<> quitting;
};

ApplicationState& state() { return Global<ApplicationState>(); }

}  // namespace

std::string_view Application::version() { return SCARVALE_VERSION; }

bool Application::isDevelopment() { return state().isDevelopment; }
void Application::SetDevelopment(bool isDevelopment) { state().isDevelopment = isDevelopment; }

int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { state().targetFrameRate = framesPerSecond; }

bool Application::isPaused() { return state().pause.value; }
Event<bool>& Application::focusChanged() { return state().focus.changed; }
Event<bool>& Application::pauseChanged() { return state().pause.changed; }

void Application::Quit() { state().isQuitting = true; }
void Application::CancelQuit() { state().isQuitting = false; }
bool Application::isQuitting() { return state().isQuitting; }
Event<>& Application::quitting() { return state().quitting; }

void Application::QueueFocus(bool hasFocus) {
  state().focus.queued = hasFocus;
  if (!hasFocus) Input::QueueReleaseAll();
}

void Application::QueuePause(bool isPaused) { state().pause.queued = isPaused; }
// Both must hold: a pause just queued still needs one frame to announce it, and a queued return
// must let frames run again.
bool Application::isAsleep() { return state().pause.value && state().pause.queued; }

void Application::BeginFrame() {
  state().focus.Announce();
  // A program in the background may be ended without another word.
  if (state().pause.Announce() && isPaused()) Prefs::Flush();
}

}  // namespace sv
