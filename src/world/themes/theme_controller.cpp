/*
 * Turns a theme number into a colour from a configured list.
 */
#include "world/themes/theme_controller.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(ThemeController);

void ThemeController::Describe(Fields& fields) {
  GenericBaseController::Describe(fields);
  fields("themeColours", themeColours);
}

Color ThemeController::ColourOf(int theme) const {
  // Theme 3 gives index 2; 0 and negative numbers are raised to 1 first, so the index is never
  // below 0.
  const int index = std::max(theme, 1) - 1;
  return index < std::ssize(themeColours) ? themeColours[index] : Color::White();
}

}  // namespace sv
