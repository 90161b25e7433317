#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Of the active indicators, draws the one that is furthest ahead on top.
class PlayerIndicators : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  std::vector<Ref<Node>> playerIndicators;
};

}  // namespace sv
