#pragma once

#include <exception>
#include <utility>

#include "engine/scene/strand.h"

namespace sv {

/// A procedure that takes several frames. `Component::StartRoutine` runs it up to its first wait; another routine may
/// `co_await` it instead. It ends with the deactivation of its host's node, not with the host being disabled.
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
      const auto caller = finished.promise().caller;
      return caller ? caller : std::noop_coroutine();
    }
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::Strand* strand = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    frame.promise().strand = caller.promise().strand;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
  }

 private:
  friend class Component;

  explicit Routine(Handle frame) : frame(frame) {}

  Handle frame;
};

/// A started routine. Dropping the handle leaves it running; `co_await` waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<detail::Strand>& strand) : strand(strand) {}

  bool isRunning() const;
  /// Does nothing when it has ended, or was never started.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<detail::Strand> strand;
};

}  // namespace sv
