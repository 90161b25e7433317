#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sv {

class AnimationTrack;
class AnimatorGraph;

/// Plays an `AnimatorGraph` on its node and those below. It starts afresh in the first state whenever its node is
/// activated; merely disabled, it holds its pose and its place.
class Animator : public Component {
 public:
  /// It poses in the late pass, before the game's late callbacks.
  static constexpr int ORDER = ENGINE_ORDER;

  Animator();
  ~Animator() override;

  void Describe(Fields& fields) override;
  void Validate() override;
  void LateUpdate() override;
  void OnDisable() override;

  /// Stays set until a transition takes it. One that no transition names is ignored.
  void Trigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Starts a state from its beginning. Throws for an unknown name.
  void Play(std::string_view state);
  /// Back to the start of the first state, with no trigger or boolean set.
  void Rebind();
  std::string_view stateName() const;

  float speed = 1;

 private:
  using Tracks = std::vector<std::unique_ptr<AnimationTrack>>;

  void BindTracks();
  void TakeTransition();
  void Advance(float seconds);
  void Pose();
  void RaiseEvents(float after, float upTo);
  void Enter(int state);

  std::shared_ptr<AnimatorGraph> _graph;
  bool _unscaledTime = false;

  /// By state.
  std::vector<Tracks> tracks;
  /// The triggers and booleans that are set.
  std::vector<std::string> flags;
  int current = 0;
  int posed = -1;
  /// Counts entries, so that an event which starts a state ends the pass that raised it.
  int entries = 0;
  /// Below 0 before the state's first pose.
  float time = -1;
};

}  // namespace sv
