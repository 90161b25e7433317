#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/scene/wait.h"

namespace sv {

class Node;

enum class Loop { Restart, Yoyo };

/// A handle to a value that moves over time, or to a sequence of such:
///
///     Tweens::Scale(node(), 1.15f, 0.175f).SetLoops(2, Loop::Yoyo).Unscaled().OnComplete([this] { Close(); });
///
/// It plays from the next animation pass, reads its start value then (after any delay), and eases `OutQuad` on scaled
/// time. It runs on while its target is inactive and ends, without completing, when its target is destroyed. Dropping
/// the handle changes nothing, and every operation on an empty or ended one does nothing.
class Tweener {
 public:
  static constexpr int FOREVER = -1;
  struct State;

  Tweener() = default;
  explicit Tweener(std::shared_ptr<State> state) : state(std::move(state)) {}

  Tweener SetEase(Ease ease) const;
  Tweener SetDelay(float seconds) const;
  /// Each way of a yoyo counts as one.
  Tweener SetLoops(int count, Loop loop = Loop::Restart) const;
  Tweener Unscaled(bool isUnscaled = true) const;
  /// Plays this many times as fast from now on (1 by default). A part follows its sequence's pace.
  Tweener SetTimeScale(float scale) const;
  /// Callbacks may use the target freely. If they use another object, name it as `owner`: its end ends the tween too.
  Tweener OnComplete(std::function<void()> callback, const Object* owner = nullptr) const;
  Tweener OnUpdate(std::function<void()> callback, const Object* owner = nullptr) const;

  // For a sequence. A part follows the sequence's clock and can no longer be stopped by itself.

  /// After everything so far.
  Tweener Append(const Tweener& part) const;
  /// Beside what was appended last.
  Tweener Join(const Tweener& part) const;
  Tweener Insert(float atSeconds, const Tweener& part) const;
  Tweener AppendInterval(float seconds) const;
  Tweener AppendCallback(std::function<void()> callback) const;
  Tweener InsertCallback(float atSeconds, std::function<void()> callback) const;

  void Pause() const;
  void Play() const;
  /// Stops where it is, without completing.
  void Kill() const;
  /// Jumps to its end and completes. An endless one is only killed.
  void Complete() const;

  /// Neither completed nor killed.
  bool isActive() const;
  /// With its delay and loops.
  float duration() const;
  /// Waits until it is no longer active.
  Wait operator co_await() const;

 private:
  std::shared_ptr<State> state;
};

/// Starts tweens. Those of a node's transform have the node as their target; engine/ui/ui_tweens.h has more.
class Tweens {
 public:
  /// Calls `begin` once, then what it returned with the eased progress, from 0 to 1.
  static Tweener Custom(const Object& target, float seconds, std::function<std::function<void(float)>()> begin);

  /// Moves a float, `Vec2` or `Color` from what `get` gives to `end`.
  template <class T, class Get, class Set>
  static Tweener To(const Object& target, Get get, Set set, T end, float seconds) {
    return Custom(target, seconds, [=]() -> std::function<void(float)> {
      return [set, end, start = T(get())](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); };
    });
  }
  static Tweener Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

  static Tweener Move(Node& node, Vec2 worldPosition, float seconds);
  static Tweener MoveY(Node& node, float worldY, float seconds);
  static Tweener LocalMove(Node& node, Vec2 position, float seconds);
  static Tweener Scale(Node& node, Vec2 scale, float seconds);
  static Tweener Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2(scale), seconds); }
  /// To a local angle, by the shortest way.
  static Tweener Rotate(Node& node, float degrees, float seconds);
  static Tweener Flip(Node& node, float degrees, float seconds);

  /// Empty, and linear in time.
  static Tweener Sequence(const Object& target);

  /// These concern all the tweens and sequences with that target.
  static void Kill(const Object& target);
  static void Complete(const Object& target);
  static bool IsTweening(const Object& target);

 private:
  friend class Engine;

  static void Advance();
};

}  // namespace sv
