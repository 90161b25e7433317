#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sv {

/// Shows the backdrop of the level's theme behind the hill.
class ParallaxManager : public Component {
 public:
  /// The one registered at its start step; null before.
  static ParallaxManager* Instance();

  void Describe(Fields& fields) override;
  void Validate() override;
  void Start() override;

  /// Replaces the backdrop. `theme` counts from 1; a lower one gives the first, one past the list is logged and gives
  /// the last.
  void InstantiateParallax(int theme);

  Ref<Node> currentParallax;

 private:
  /// By theme.
  std::vector<Ref<Node>> parallaxes;
};

}  // namespace sv
