#pragma once

#include <coroutine>
#include <memory>

#include "engine/base/object.h"
#include "engine/scene/wait.h"

namespace sv::detail {

/// One started routine or task, with the routines that it is awaiting. It owns their frames until it ends.
class Strand : public std::enable_shared_from_this<Strand> {
 public:
  /// The scheduler keeps the strand until it has ended. `host` only names it in a fault.
  static std::shared_ptr<Strand> Create(std::coroutine_handle<> root, const Object* host);
  static void ResumeDue(ResumePoint point);
  static void StopAll();

  /// Without a `wait`, whoever was awaited calls `Resume`.
  void Suspend(std::coroutine_handle<> waiter, const Wait* wait);
  void Resume();
  /// A strand that stops itself goes on to its next wait.
  void Stop();
  /// For a task, whose frame frees itself.
  void Forget();

  bool isRunning() const { return root && !isStopped; }

 private:
  void ResumeIfDue(ResumePoint point);
  void Free();

  std::coroutine_handle<> root;
  std::coroutine_handle<> innermost;
  const Wait* waitingFor = nullptr;
  ObjectId host;
  bool isExecuting = false;
  bool isStopped = false;
};

}  // namespace sv::detail
