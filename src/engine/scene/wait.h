#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace sv {

/// The points of a frame at which waiting coroutines go on.
enum class ResumePoint { AfterStep, AfterUpdate, EndOfFrame };

/// What a `Routine` or `Task` can `co_await`. Made by the functions below.
struct Wait {
  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().strand->Suspend(waiter, this);
  }
  void await_resume() const {}

  bool IsOver() const;

  ResumePoint point = ResumePoint::AfterUpdate;
  int64_t frame = 0;
  double scaledTime = 0;
  double unscaledTime = 0;
  std::function<bool()> condition;
};

Wait Frames(int count);
inline Wait NextFrame() { return Frames(1); }
/// Scaled time; at least until the next frame.
Wait Seconds(float seconds);
/// Unscaled time; at least until the next frame.
Wait RealSeconds(float seconds);
/// After the next physics step and its contact callbacks.
Wait NextStep();
/// After this frame is drawn.
Wait EndOfFrame();
/// Tests once a frame, and does not wait at all when the condition holds already.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

}  // namespace sv
