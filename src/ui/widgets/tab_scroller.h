#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class ScrollView;

/// Glides a list to one of its elements, and holds it there until the player presses anywhere.
class TabScroller : public Component {
 public:
  void Describe(Fields& fields) override;
  void FixedUpdate() override;

  void SnapTo(const Node& target);

 private:
  Ref<Node> contentObject;
  Ref<ScrollView> scroller;
  float lerpSpeed = 10;
  Vec2 targetPos{0};
  bool lerping = false;
};

}  // namespace sv
