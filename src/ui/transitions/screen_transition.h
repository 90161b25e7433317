#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/transitions/i_transition.h"

namespace sv {

/// Plays a list of transitions together and reports once, when the last is done. A play call cancels the one before.
class ScreenTransition : public Component, public ITransition {
 public:
  struct Transition {
    void Describe(Fields& fields);

    Ref<ITransition> transition;
    /// Whether the entry plays its show or its hide animation, in either list.
    bool playShow = false;
  };

  void Describe(Fields& fields) override;

  void Initialize() override;
  void PlayShowAnimation(Callback onAnimationComplete) override;
  void PlayHideAnimation(Callback onAnimationComplete) override;
  void CompleteTransition() override;
  void CancelAnimation() override;
  void SetTransformHidden() override;
  void SetTransformShown() override;

  Event<> EventShowAnimationPlay, EventHideAnimationPlay;

 protected:
  std::vector<Transition> _showTransitions, _hideTransitions;

 private:
  void Play(const std::vector<Transition>& entries, Callback onAnimationComplete);
  void OnEntryComplete(const Ref<ITransition>& entry);

  /// Of this run, those that have yet to report.
  std::vector<Ref<ITransition>> _playedTransitions;
  Callback _callOnTransitionComplete;
};

}  // namespace sv
