#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/data.h"

namespace sv {

/// Keyframed states and the transitions between them; docs/content.md has an example. What its tracks mean is only
/// known under an `Animator`, so they are kept as written.
class AnimatorGraph : public Asset {
 public:
  struct Cue {
    void Describe(Fields& fields);

    float time = 0;
    /// "Path:Action", from the animator's node.
    Data call;
  };

  struct State {
    void Describe(Fields& fields);

    std::string name;
    Data tracks;
    std::vector<Cue> events;
    /// At least until the last key and event.
    float length = 0;
    bool loop = false;
    std::string next;
  };

  struct Transition {
    void Describe(Fields& fields);

    /// Empty for any state. Only a trigger restarts the state that is playing.
    std::vector<std::string> from;
    std::string to;
    std::string trigger;
    std::string ifFlag;
    std::string unlessFlag;
  };

  void Describe(Fields& fields) override;
  void OnLoaded() override;

  /// Throws for an unknown name.
  int IndexOf(std::string_view state) const;

  std::vector<State> states;
  std::vector<Transition> transitions;
};

}  // namespace sv
