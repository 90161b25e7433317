#pragma once

#include <functional>

namespace sv {

/// Counts up to a limit. Its callback runs once in its life, however often it is reset.
class Ticker {
 public:
  explicit Ticker(float max = 1, std::function<void()> callback = {}) : max(max), action(std::move(callback)) {}

  /// Gives the time so far, which stays between 0 and the limit.
  float Tick(float deltaTime);
  void Reset() { elapsed = 0; }

  float GetTime() const { return elapsed; }
  /// 0 to 1.
  float GetPercent() const { return max == 0 ? 1 : elapsed / max; }
  bool IsFinished() const { return elapsed >= max; }
  float GetMax() const { return max; }
  void SetMax(float limit) { max = limit; }
  void SetAction(std::function<void()> callback) { action = std::move(callback); }

 private:
  float elapsed = 0;
  float max;
  std::function<void()> action;
  bool calledAction = false;
};

}  // namespace sv
