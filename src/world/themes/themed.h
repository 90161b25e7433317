#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Gives the ground, prop or backdrop layer beside it the pictures of the level's theme, so that one template serves
/// all themes.
class Themed : public Component {
 public:
  void OnEnable() override { Dress(); }

  /// Without a `SkyController` the authored pictures stay.
  void Dress();
};

}  // namespace sv
