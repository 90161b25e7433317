#pragma once

#include "engine/scene/component.h"

namespace sv {

class RectTransform;

/// Moves the boulder view between its two placements: centred, or up top where a panel or the list leaves room,
/// shrunk when up there is narrower than it needs.
class BoulderPositioner : public Component {
 public:
  enum class Position { Centered = 0, Up = 4 };
  static constexpr float DURATION = 0.25f;

  void Describe(Fields& fields) override;

  /// Takes effect on the next frame, once layout has placed the marks; not at all while switched off.
  void SetPosition(Position pos, bool animate);

 private:
  Routine PlaceNextFrame(Position pos, bool animate, int request);

  Ref<RectTransform> _boulderContainer, _centered, _up;
  float _expectedHorizontalSpace = 0;
  /// The last request wins.
  int _requests = 0;
};

}  // namespace sv
