/*
 * Uses the aspect that `CanvasSettings` has stored instead of measuring again, lets the subclass
 * choose an entry and hands that entry back to it. Without a match the element stays unchanged.
 */
#include "ui/fitting/aspect_ratio_adjuster.h"

#include "engine/prelude.h"
#include "ui/fitting/canvas_settings.h"

namespace sv {

void AspectRatioAdjuster::UpdateSettings() {
  const float aspect = Ref(node().GetComponentInParent<CanvasSettings>())->aspect;
  Log::Info("[AspectRatioAdjuster] Aspect: {}", aspect);
  const AspectRatioSetting* setting = ChooseSetting(aspect);
  if (!setting) return Log::Info("[AspectRatioAdjuster] No matching aspect found.");
  SetSetting(*setting);
}

}  // namespace sv
