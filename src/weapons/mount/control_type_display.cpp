/*
 * Turns a launch type into its translated word and shows the down arrow for SwipeDown; the arrows
 * may be absent, the label may not.
 */
#include "weapons/mount/control_type_display.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "ui/localization/sv_localization.h"
#include "weapons/model/launch_type_extensions.h"

namespace sv {

SV_COMPONENT(ControlTypeDisplay);

void ControlTypeDisplay::Describe(Fields& fields) {
  fields("text", text);
  fields("rightArrow", rightArrow);
  fields("downArrow", downArrow);
}

void ControlTypeDisplay::SetDisplay(LaunchType type) {
  text->SetText(SVLocalization::GetTranslation(LaunchTypeExtensions::GetLaunchTypeLocalizationKey(type).identifier));
  // Also hides the arrow when the display moves on to another type.
  if (downArrow) downArrow->SetActive(type == LaunchType::SwipeDown);
  // A swipe right fires nothing, so no arrow asks for one.
  if (rightArrow) rightArrow->SetActive(false);
}

}  // namespace sv
