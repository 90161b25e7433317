/*
 * Runs tweens and sequences from one global list. `Custom` adds a state to it, `Advance` adds the
 * frame's time to the outermost tweens, and `Seek` turns that time into a loop and a position,
 * which `SeekInLoop` hands to the setter or to the parts. A part is driven by its sequence alone:
 * `Insert` marks it, and `Advance` then drops it from the list. A `Tweener` is a handle, so its
 * copies change the same state.
 */
#include "engine/animation/tween.h"

#include <utility>

#include "engine/base/faults.h"
#include "engine/base/global.h"
#include "engine/base/time.h"

namespace sv {

struct Tweener::State {
  struct Part {
    float start;
    std::shared_ptr<State> tween;
  };

  bool isAlive() const { return !hasEnded && Object::Find(target) && Object::Find(callbackOwner); }
  float totalSeconds() const { return loops < 0 ? UNLIMITED : delay + seconds * static_cast<float>(loops); }

  /// Shows the tween as it is `time` after its start. `top` is the outermost sequence: a callback may end it.
  void Seek(double time, const State& top);
  void SeekInLoop(float time, const State& top);
  void Rewind();

  ObjectId target;
  ObjectId callbackOwner;
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::function<void()> onUpdate, onComplete;
  std::vector<Part> parts;
  double elapsed = 0;
  float seconds = 0;
  float delay = 0;
  float timeScale = 1;
  float lastAppendStart = 0;
  int loops = 1;
  int currentLoop = 0;
  Loop loopKind = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool isUnscaled = false;
  bool isPaused = false;
  bool isPart = false;
  bool hasBegun = false;
  bool isAtEnd = false;
  bool hasEnded = false;
};

namespace {

using Playing = std::vector<std::shared_ptr<Tweener::State>>;

/// A copy of the list, as callbacks start and end tweens.
std::vector<Tweener> TweensOf(const Object& target) {
  std::vector<Tweener> found;
  for (const auto& tween : Global<Playing>()) {
    if (tween->target == target.objectId() && !tween->isPart && tween->isAlive()) found.emplace_back(tween);
  }
  return found;
}

void SeekGuarded(Tweener::State& tween, double time) {
  // An exception ends this tween only; the others go on.
  try {
    tween.Seek(time, tween);
  } catch (const std::exception& error) {
    Faults::Report(Object::Find(tween.target), error.what());
    tween.hasEnded = true;
  }
}

}  // namespace

void Tweener::State::Seek(double time, const State& top) {
  // Until the delay is over `begin` has not run, so no start value has been taken yet.
  if (!isAlive() || !top.isAlive() || (time < delay && !hasBegun)) return;
  const bool reachesEnd = time >= totalSeconds();
  // Keeps `onComplete` from running again while a sequence holds this part at its end.
  if (reachesEnd && isAtEnd) return;
  // Runs once, even over several loops, so each loop starts from the same value.
  if (!std::exchange(hasBegun, true) && begin) apply = begin();

  const double played = std::max(time - delay, 0.0);
  // The end belongs to the last loop, not to one past it. With a delay of 0.5, a length of 1 and
  // three loops, time 2.25 gives `played` 1.75, loop 1 and `inLoop` 0.75; a yoyo shows that loop
  // at 0.25.
  const int loop = reachesEnd ? loops - 1 : seconds > 0 ? ToInt(played / seconds) : 0;
  if (loop > currentLoop && !parts.empty()) {
    // No callback near the end of a pass may be skipped.
    SeekInLoop(loopKind == Loop::Yoyo && currentLoop % 2 == 1 ? 0 : seconds, top);
    if (loopKind == Loop::Restart) Rewind();
  }
  currentLoop = loop;
  const float inLoop = reachesEnd ? seconds : static_cast<float>(played - static_cast<double>(loop) * seconds);
  SeekInLoop(loopKind == Loop::Yoyo && loop % 2 == 1 ? seconds - inLoop : inLoop, top);
  if (onUpdate && top.isAlive()) onUpdate();

  isAtEnd = reachesEnd;
  if (!reachesEnd || !top.isAlive()) return;
  // A part stays alive so that its sequence can play it again. This is set before the callback,
  // which then finds an outermost tween already over.
  hasEnded = !isPart;
  if (onComplete) onComplete();
}

void Tweener::State::SeekInLoop(float time, const State& top) {
  if (apply) apply(ApplyEase(ease, seconds > 0 ? time / seconds : 1));
  // By index, as a callback may append. At the very end no rounding may leave a part short of its own.
  for (size_t i = 0; i < parts.size(); ++i) {
    // Copied, as an insertion by a callback may move the vector's elements while this part is
    // running.
    const Part part = parts[i];
    const bool isOver = time >= seconds && part.tween->loops >= 0;
    if (time >= part.start) part.tween->Seek(isOver ? part.tween->totalSeconds() : time - part.start, top);
  }
}

void Tweener::State::Rewind() {
  // `hasBegun` stays set, so a replayed part keeps its first start values.
  for (const Part& part : parts) {
    part.tween->isAtEnd = false;
    part.tween->currentLoop = 0;
    part.tween->Rewind();
  }
}

Tweener Tweener::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tweener Tweener::SetDelay(float seconds) const {
  if (state) state->delay = std::max(seconds, 0.0f);
  return *this;
}

Tweener Tweener::SetLoops(int count, Loop loop) const {
  if (!state) return *this;
  // A negative count means endless; 0 is taken as 1.
  state->loops = count == 0 ? 1 : count;
  state->loopKind = loop;
  return *this;
}

Tweener Tweener::Unscaled(bool isUnscaled) const {
  if (state) state->isUnscaled = isUnscaled;
  return *this;
}

Tweener Tweener::SetTimeScale(float scale) const {
  // Read by `Advance` for outermost tweens alone, so within a sequence the sequence's own scale
  // counts. At 0 the tween stands still.
  if (state) state->timeScale = std::max(scale, 0.0f);
  return *this;
}

Tweener Tweener::OnComplete(std::function<void()> callback, const Object* owner) const {
  if (state) state->onComplete = std::move(callback);
  // Both callbacks share one owner, so the latest given counts, and the tween ends when that
  // object is gone.
  if (state && owner) state->callbackOwner = owner->objectId();
  return *this;
}

Tweener Tweener::OnUpdate(std::function<void()> callback, const Object* owner) const {
  if (state) state->onUpdate = std::move(callback);
  if (state && owner) state->callbackOwner = owner->objectId();
  return *this;
}

Tweener Tweener::Append(const Tweener& part) const {
  // After appending 1 s and then 2 s, the length is 3 and `lastAppendStart` is 1, so a `Join`
  // starts with the second part.
  if (state) state->lastAppendStart = state->seconds;
  return Join(part);
}

Tweener Tweener::Join(const Tweener& part) const { return Insert(state ? state->lastAppendStart : 0, part); }

Tweener Tweener::Insert(float atSeconds, const Tweener& part) const {
  if (!state || !part.state) return *this;
  part.state->isPart = true;
  // Kept in order of time, so that of two parts that move one value the later wins.
  const auto place = std::ranges::upper_bound(state->parts, atSeconds, {}, &State::Part::start);
  state->parts.insert(place, {atSeconds, part.state});
  // The length is taken now, so delay and loops have to be set on a part before it is added. An
  // endless part counts as one pass.
  const float length = part.state->loops < 0 ? part.state->seconds : part.duration();
  state->seconds = std::max(state->seconds, atSeconds + length);
  return *this;
}

Tweener Tweener::AppendInterval(float seconds) const {
  if (state) state->lastAppendStart = std::exchange(state->seconds, state->seconds + std::max(seconds, 0.0f));
  return *this;
}

Tweener Tweener::AppendCallback(std::function<void()> callback) const {
  // The empty interval moves `lastAppendStart` to the end, so a `Join` that follows starts with
  // the callback.
  return AppendInterval(0).InsertCallback(state ? state->seconds : 0, std::move(callback));
}

Tweener Tweener::InsertCallback(float atSeconds, std::function<void()> callback) const {
  if (!isActive()) return *this;
  // A sequence without length is at its end as soon as it is reached, so its completion serves as
  // the callback.
  return Insert(atSeconds, Tweens::Sequence(*Object::Find(state->target)).OnComplete(std::move(callback)));
}

void Tweener::Pause() const {
  if (state) state->isPaused = true;
}

void Tweener::Play() const {
  if (state) state->isPaused = false;
}

void Tweener::Kill() const {
  if (state && !state->isPart) state->hasEnded = true;
}

void Tweener::Complete() const {
  // A callback may destroy the handle that this was called on, so a copy keeps the state alive. An
  // endless tween has no end to seek and is only killed.
  const Tweener self = *this;
  if (isActive() && !state->isPart && state->loops >= 0) SeekGuarded(*state, state->totalSeconds());
  self.Kill();
}

bool Tweener::isActive() const { return state && state->isAlive(); }

float Tweener::duration() const { return state ? state->totalSeconds() : 0; }

Wait Tweener::operator co_await() const {
  return While([tween = *this] { return tween.isActive(); });
}

Tweener Tweens::Custom(const Object& target, float seconds, std::function<std::function<void(float)>()> begin) {
  const auto tween = Global<Playing>().emplace_back(std::make_shared<Tweener::State>());
  tween->target = tween->callbackOwner = target.objectId();
  tween->seconds = seconds > 0 ? seconds : 0;
  tween->begin = std::move(begin);
  return Tweener(tween);
}

Tweener Tweens::Sequence(const Object& target) { return Custom(target, 0, nullptr); }

void Tweens::Kill(const Object& target) {
  for (const Tweener& tween : TweensOf(target)) tween.Kill();
}

void Tweens::Complete(const Object& target) {
  for (const Tweener& tween : TweensOf(target)) tween.Complete();
}

bool Tweens::IsTweening(const Object& target) { return !TweensOf(target).empty(); }

void Tweens::Advance() {
  Playing& playing = Global<Playing>();
  // The count is taken first, so tweens started by a callback wait for the next call. Ended ones
  // stay listed until the loop is over, which keeps the indices valid.
  for (size_t i = 0, end = playing.size(); i < end; ++i) {
    Tweener::State& tween = *playing[i];
    const float delta = (tween.isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) * tween.timeScale;
    if (!tween.isPart && !tween.isPaused && delta > 0) SeekGuarded(tween, tween.elapsed += delta);
  }
  std::erase_if(playing, [](const auto& tween) { return tween->isPart || !tween->isAlive(); });
}

}  // namespace sv
