#pragma once

#include <memory>

namespace sv {

class Node;
struct Data;

/// One authored track, bound to the value that it moves. It does nothing once that value's owner is gone.
class AnimationTrack {
 public:
  /// Throws `ContentError` when the track names nothing below `root`, or a key does not fit the value.
  static std::unique_ptr<AnimationTrack> Bind(Node& root, const Data& track);

  virtual ~AnimationTrack() = default;

  virtual void Apply(float time) = 0;
  /// Puts back the value found when the track was bound.
  virtual void Restore() = 0;
};

}  // namespace sv
