#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"

namespace sv {

/// How an image draws its sprite beyond its own colour: drained of colour, and tinted. A placeholder that is not yet
/// the player's shares one, so that all of them read alike.
class ImageMaterial : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// From 0, full colour, to 1.
  float greyscale = 0;
  /// Multiplies the image's colour, after the colour is drained.
  Color tint = Color::White();
};

}  // namespace sv
