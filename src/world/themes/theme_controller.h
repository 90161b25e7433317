#pragma once

#include <vector>

#include "core/controllers/base_controller.h"
#include "engine/base/color.h"

namespace sv {

/// The colours of effects that take the look of the level's theme.
class ThemeController : public GenericBaseController<ThemeController> {
 public:
  void Describe(Fields& fields) override;
  void Initialize() override {}

  /// By theme number, from 1; a lower number gives the first. White past the end.
  Color ColourOf(int theme) const;

  std::vector<Color> themeColours;
};

}  // namespace sv
