#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

class ParallaxLayer;

/// Shows the sky of the level's theme, and dresses all that is `Themed` to match. Until it is told one it shows none.
class SkyController : public Component {
 public:
  /// Null in a scene without one.
  static SkyController* instance();

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;

  /// `themeID` is the theme's number less 1. An unknown one is logged and counts as 0.
  void SetSky(int themeID);
  /// The picture of the same name in the theme that shows: "themes/lava/rock" for "themes/snow/rock".
  Sprite InCurrentTheme(const Sprite& sprite) const;

 private:
  std::vector<Ref<ParallaxLayer>> skies;
  /// By theme id. A theme's other pictures lie beside its sky.
  std::vector<Sprite> skySprites;
  /// For a scene without a level to name the theme.
  std::optional<int> _firstThemeID;

  int currentTheme = 0;
};

}  // namespace sv
