/*
 * Runs several transitions as one, with separate entry lists for showing and hiding. A play call
 * cancels both lists, notes what it is about to start, and gives every started entry a report that
 * strikes it off. When nothing is left, the stored callback runs once.
 */
#include "ui/transitions/screen_transition.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(ScreenTransition);

namespace {

// Calls one operation on each entry in list order, passing over those whose reference is empty.
void TellAll(const std::vector<ScreenTransition::Transition>& entries, void (ITransition::*operation)()) {
  for (const auto& entry : entries) {
    if (entry.transition) (*entry.transition.*operation)();
  }
}

}  // namespace

void ScreenTransition::Transition::Describe(Fields& fields) {
  fields("transition", transition);
  fields("playShow", playShow);
}

void ScreenTransition::Describe(Fields& fields) {
  fields("showTransitions", _showTransitions);
  fields("hideTransitions", _hideTransitions);
}

void ScreenTransition::Initialize() {
  TellAll(_showTransitions, &ITransition::Initialize);
  TellAll(_hideTransitions, &ITransition::Initialize);
}

void ScreenTransition::PlayShowAnimation(Callback onAnimationComplete) {
  Play(_showTransitions, std::move(onAnimationComplete));
  EventShowAnimationPlay.Raise();
}

void ScreenTransition::PlayHideAnimation(Callback onAnimationComplete) {
  Play(_hideTransitions, std::move(onAnimationComplete));
  EventHideAnimationPlay.Raise();
}

void ScreenTransition::Play(const std::vector<Transition>& entries, Callback onAnimationComplete) {
  CancelAnimation();
  // Stored after the cancel, which empties this field and the list of played entries.
  _callOnTransitionComplete = std::move(onAnimationComplete);
  // All are counted before any starts, as one may report inside its play call.
  for (const Transition& entry : entries) {
    if (entry.transition) _playedTransitions.push_back(entry.transition);
  }
  // With nothing to wait for the run is over at once, so the callback runs before the play event
  // is raised.
  if (_playedTransitions.empty()) return OnEntryComplete(nullptr);

  for (const auto& [transition, playShow] : entries) {
    if (!transition) continue;
    // The report holds a reference rather than a bare `this`, so one that arrives after this
    // component is gone does nothing.
    const auto report = [self = Ref(this), entry = transition] {
      if (self) self->OnEntryComplete(entry);
    };
    playShow ? transition->PlayShowAnimation(report) : transition->PlayHideAnimation(report);
  }
}

void ScreenTransition::OnEntryComplete(const Ref<ITransition>& entry) {
  // Entries that no longer exist are dropped too, or the run would wait for them for ever. With A,
  // B and C playing, the reports of A and B return below and that of C reaches the callback.
  std::erase_if(_playedTransitions, [&](const auto& played) { return !played || played == entry; });
  if (!_playedTransitions.empty()) return;
  // Emptied before the call, so that a callback which plays this again does not have its new
  // callback wiped.
  if (const Callback callback = std::exchange(_callOnTransitionComplete, {})) callback();
}

void ScreenTransition::CompleteTransition() {
  // Each report removes its entry, so walk a copy.
  for (const auto& entry : std::vector(_playedTransitions)) {
    if (entry) entry->CompleteTransition();
  }
}

void ScreenTransition::CancelAnimation() {
  TellAll(_showTransitions, &ITransition::CancelAnimation);
  TellAll(_hideTransitions, &ITransition::CancelAnimation);
  _playedTransitions.clear();
  _callOnTransitionComplete = {};
}

// The hidden pose comes from the hide list and the shown pose from the show list; `playShow` has
// no say in either.
void ScreenTransition::SetTransformHidden() { TellAll(_hideTransitions, &ITransition::SetTransformHidden); }

void ScreenTransition::SetTransformShown() { TellAll(_showTransitions, &ITransition::SetTransformShown); }

}  // namespace sv
