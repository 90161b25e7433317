#pragma once

#include <exception>
#include <optional>
#include <variant>
#include <vector>

#include "engine/scene/strand.h"

namespace sv {

template <class T>
class Task;

namespace detail {

struct TaskOutcome {
  /// An error that nobody looked at is a fault.
  ~TaskOutcome();
  void Finish();

  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
  bool isDone = false;
  bool isErrorSeen = false;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskOutcome {
  std::optional<TaskValue<T>> value;
};

}  // namespace detail

/// The giving end of a `Task`, for a result that comes from a callback. Main thread only. The first answer is final,
/// and whoever awaits it goes on inside that call.
template <class T = void>
class TaskSource {
 public:
  Task<T> task() const { return Task<T>(state); }

  void Resolve(detail::TaskValue<T> value = {}) const {
    if (state->isDone) return;
    state->value = std::move(value);
    std::shared_ptr(state)->Finish();
  }

  void Reject(std::exception_ptr error) const {
    if (state->isDone) return;
    state->error = std::move(error);
    std::shared_ptr(state)->Finish();
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
};

namespace detail {

template <class T>
struct TaskReturn {
  void return_value(T value) { source.Resolve(std::move(value)); }
  TaskSource<T> source;
};

template <>
struct TaskReturn<void>;

}  // namespace detail

/// A result or an error that arrives later, on the main thread. As a coroutine it starts at once, needs no host and
/// may `co_await` other tasks and any `Wait`. Nothing stops it, so after a wait it reaches components only by `Ref`.
/// Routines can `co_await` a task too. Copies share the one result.
template <class T = void>
class Task {
 public:
  struct promise_type;

  bool isDone() const { return state->isDone; }
  bool hasFailed() const {
    state->isErrorSeen = isDone();
    return state->error != nullptr;
  }
  /// Rethrows the error, if there is one. Only for a task that is done.
  T result() const {
    if (hasFailed()) std::rethrow_exception(state->error);
    return static_cast<T>(state->value.value());
  }

  bool await_ready() const { return isDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    detail::Strand& strand = *waiter.promise().strand;
    strand.Suspend(waiter, nullptr);
    state->continuations.push_back([waiting = strand.shared_from_this()] { waiting->Resume(); });
  }
  T await_resume() const { return result(); }

 private:
  friend class TaskSource<T>;

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

  std::shared_ptr<detail::TaskState<T>> state;
};

template <>
struct detail::TaskReturn<void> {
  void return_void() { source.Resolve(); }
  TaskSource<void> source;
};

template <class T>
struct Task<T>::promise_type : detail::TaskReturn<T> {
  ~promise_type() { strand->Forget(); }

  Task get_return_object() { return this->source.task(); }
  std::suspend_never initial_suspend() { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { this->source.Reject(std::current_exception()); }

  std::shared_ptr<detail::Strand> strand =
      detail::Strand::Create(std::coroutine_handle<promise_type>::from_promise(*this), nullptr);
};

}  // namespace sv
