/*
 * Plays one state of the graph at a time. `LateUpdate` binds the tracks once, takes at most one
 * transition, then advances the clock, which poses the tracks, raises the events passed and moves
 * on to the next state. Posing and events can run game code that enters another state, so
 * `entries` is compared along the way and the rest of the pass is dropped once it has changed.
 * `Enter` only resets the clock; the pose follows at the next advance.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_track.h"
#include "engine/animation/animator_graph.h"
#include "engine/content/call.h"
#include "engine/prelude.h"

namespace sv {
namespace {

Call ReadCall(Node& root, const Data& data) {
  Data call = data;
  call.text = "./" + data.AsText();
  Call parsed;
  FieldCodec<Call>::Read(parsed, call, {&root, &root});
  return parsed;
}

}  // namespace

SV_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
  fields("graph", _graph);
  fields("speed", speed);
  fields("unscaledTime", _unscaledTime);
}

void Animator::Validate() {
  if (!_graph) throw ContentError("an animator needs a graph");
  // On a copy, as trying the keys out changes the values.
  const auto trial = node().Clone();
  for (const AnimatorGraph::State& state : _graph->states) {
    for (const AnimatorGraph::Cue& cue : state.events) ReadCall(*trial, cue.call);
    for (const Data& data : state.tracks.items) {
      const auto track = AnimationTrack::Bind(*trial, data);
      for (const Data& key : data.items) track->Apply(key.items[0].AsFloat());
    }
  }
}

void Animator::LateUpdate() {
  if (!_graph) return;
  // Bound at the first late update, so whatever the game set up before then counts as the value to
  // restore.
  if (tracks.empty()) BindTracks();
  TakeTransition();
  Advance((_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void Animator::OnDisable() {
  if (node().activeInHierarchy()) return;
  flags.clear();
  // `posed` is kept, so the next pose still restores what the state left behind had moved.
  Enter(0);
}

void Animator::Trigger(std::string_view name) { SetBool(name, true); }

void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

void Animator::SetBool(std::string_view name, bool value) {
  if (!value) {
    std::erase(flags, name);
  } else if (!GetBool(name)) {
    flags.emplace_back(name);
  }
}

bool Animator::GetBool(std::string_view name) const { return std::ranges::find(flags, name) != flags.end(); }

void Animator::Play(std::string_view state) {
  if (_graph) Enter(_graph->IndexOf(state));
}

void Animator::Rebind() {
  flags.clear();
  Enter(0);
}

std::string_view Animator::stateName() const { return _graph ? std::string_view(_graph->states[current].name) : ""; }

void Animator::BindTracks() {
  tracks.resize(_graph->states.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    for (const Data& track : _graph->states[i].tracks.items) tracks[i].push_back(AnimationTrack::Bind(node(), track));
  }
}

void Animator::TakeTransition() {
  // The first match in authored order wins. Without a trigger the playing state is no valid
  // target, or a transition from any state would restart it every frame.
  for (const AnimatorGraph::Transition& transition : _graph->transitions) {
    const bool isFromHere = transition.from.empty() || std::ranges::count(transition.from, stateName()) > 0;
    const bool isAsked = transition.trigger.empty() ? transition.to != stateName() : GetBool(transition.trigger);
    const bool isAllowed = (transition.ifFlag.empty() || GetBool(transition.ifFlag)) && !GetBool(transition.unlessFlag);
    if (isFromHere && isAsked && isAllowed) {
      ResetTrigger(transition.trigger);
      return Play(transition.to);
    }
  }
}

void Animator::Advance(float seconds) {
  const AnimatorGraph::State& state = _graph->states[current];
  // A finished state leaves its values alone, so the game may move them.
  if (time >= state.length && state.next.empty() && !state.loop) return;
  const int entry = entries;
  const float before = time;
  // A fresh state has a time of -1, so events at 0 fall inside its first interval, while the clock
  // counts from 0. In a loop of 2 s, a step of 0.3 from 1.9 makes `reached` 2.2 and `time` 0.2:
  // events after 1.9 are raised first, then those from 0 to 0.2.
  const float reached = std::max(time, 0.0f) + seconds;
  const bool wraps = state.loop && state.length > 0 && reached >= state.length;
  time = wraps ? Repeat(reached, state.length) : std::min(reached, state.length);
  Pose();
  if (entry == entries) RaiseEvents(before, reached);
  if (entry == entries && wraps) RaiseEvents(-1, time);
  if (entry == entries && reached >= state.length && !state.next.empty()) Play(state.next);
}

void Animator::Pose() {
  // Copied first, as a track may switch the node off, which runs `OnDisable` and resets `current`
  // and `time` halfway through.
  const int state = current;
  const float at = time;
  const int left = std::exchange(posed, state);
  if (left >= 0 && left != state) {
    // Restoring a value that the new state also moves would switch a node off and on again.
    const AnimatorGraph::State &from = _graph->states[left], &to = _graph->states[state];
    // Bound tracks and authored items share their index, as `BindTracks` adds them in order.
    for (size_t i = 0; i < tracks[left].size(); ++i) {
      if (!to.tracks.Find(from.tracks.items[i].key)) tracks[left][i]->Restore();
    }
  }
  for (const auto& track : tracks[state]) track->Apply(at);
}

void Animator::RaiseEvents(float after, float upTo) {
  const int entry = entries;
  for (const AnimatorGraph::Cue& cue : _graph->states[current].events) {
    if (entry == entries && cue.time > after && cue.time <= upTo) ReadCall(node(), cue.call).Invoke();
  }
}

void Animator::Enter(int state) {
  current = state;
  time = -1;
  ++entries;
}

}  // namespace sv
