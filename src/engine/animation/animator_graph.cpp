/*
 * Describes the states and transitions to the loader and checks them once they are loaded. Names
 * that lead to a state have to exist, and each state's length is stretched to cover its keys and
 * events, so an animator can rely on both.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/core.h>

#include "engine/content/fields.h"

namespace sv {

SV_ASSET(AnimatorGraph);

void AnimatorGraph::Cue::Describe(Fields& fields) {
  fields("time", time);
  fields("call", call);
}

void AnimatorGraph::State::Describe(Fields& fields) {
  fields("name", name);
  fields("tracks", tracks);
  fields("events", events);
  fields("length", length);
  fields("loop", loop);
  fields("next", next);
}

void AnimatorGraph::Transition::Describe(Fields& fields) {
  fields("from", from);
  fields("to", to);
  fields("trigger", trigger);
  fields("if", ifFlag);
  fields("unless", unlessFlag);
}

void AnimatorGraph::Describe(Fields& fields) {
  fields("states", states);
  fields("transitions", transitions);
}

void AnimatorGraph::OnLoaded() {
  if (states.empty()) throw ContentError("an animator needs a state");
  for (State& state : states) {
    // Called for its throw alone; the index is not kept.
    if (!state.next.empty()) IndexOf(state.next);
    // An event at 1.5 stretches a length of 1 to 1.5, as the animator's clock stops or wraps at
    // the length.
    for (const Cue& cue : state.events) state.length = std::max(state.length, cue.time);
    for (const Data& track : state.tracks.AsMap()) {
      for (const Data& key : track.AsList()) {
        if (key.AsList().size() != 2) key.AsList(3);
        state.length = std::max(state.length, key.items[0].AsFloat());
      }
    }
  }
  for (const Transition& transition : transitions) {
    IndexOf(transition.to);
    for (const std::string& from : transition.from) IndexOf(from);
  }
}

int AnimatorGraph::IndexOf(std::string_view state) const {
  // Of two states with the same name, the first is found.
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) throw ContentError(fmt::format("no animator state '{}'", state));
  return static_cast<int>(found - states.begin());
}

}  // namespace sv
