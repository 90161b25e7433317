/*
 * Measures the aspect on creation and on each resize, keeps it for the aspect adjusters, and
 * passes the chosen `match` to the scaler on the same node. The aspect and the active settings are
 * renewed even when there is no scaler.
 */
#include "ui/fitting/canvas_settings.h"

#include "engine/device/display.h"
#include "engine/prelude.h"
#include "ui/fitting/aspect.h"
#include "ui/fitting/updateable_canvas_scaler.h"

namespace sv {

SV_COMPONENT(CanvasSettings);

namespace {

struct Shared {
  bool isForcePortrait = false;
};

}  // namespace

bool CanvasSettings::isForcePortrait() { return Global<Shared>().isForcePortrait; }

void CanvasSettings::SetForcePortrait(bool isForced) { Global<Shared>().isForcePortrait = isForced; }

void CanvasSettings::ScalerSettings::Describe(Fields& fields) {
  fields("maxAspect", maxAspect);
  fields("match", match);
}

void CanvasSettings::Describe(Fields& fields) { fields("settings", _settings); }

void CanvasSettings::OnCreate() {
  Apply();
  Display::resized().Subscribe(this, &CanvasSettings::Apply);
}

void CanvasSettings::Apply() {
  aspect = MeasureScreenAspect("CanvasSettings");
  const ScalerSettings* chosen = ChooseForAspect(_settings, aspect);
  // Cleared when no entry suits, so that an earlier choice does not linger after a resize. The
  // scaler then keeps its last match.
  activeSettings = chosen ? std::optional(*chosen) : std::nullopt;
  auto* scaler = node().GetComponent<UpdateableCanvasScaler>();
  if (!scaler || !chosen) return;
  scaler->SetMatch(chosen->match);
  // Comes after `SetMatch`, so that the canvas is fitted with the new value.
  scaler->ForceUpdate();
}

}  // namespace sv
