/*
 * Passes a tap on to the resolution probe, up or down as scaleUpRes says, and only logs when the
 * scene has none.
 */
#include "debug/system/scale_resolution_button.h"

#include "debug/developer/dynamic_resolution_test.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(ScaleResolutionButton);

void ScaleResolutionButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("scaleUpRes", scaleUpRes);
}

void ScaleResolutionButton::OnClick() {
  BaseButton::OnClick();
  // Looked up at each tap, so no pointer is kept across scene changes.
  DynamicResolutionTest* probe = Scenes::Find<DynamicResolutionTest>();
  if (!probe) return Log::Info("[ScaleResolutionButton] There is no resolution probe in the scene.");
  scaleUpRes ? probe->ScaleUp() : probe->ScaleDown();
}

}  // namespace sv
