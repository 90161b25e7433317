/*
 * Calls the subclass's `Fit` at the start, a frame later or on every update. `Manual` matches none
 * of these, so other code must then start the work.
 */
#include "ui/fitting/layout_updater.h"

#include "core/helpers/deferred_calls.h"
#include "engine/prelude.h"

namespace sv {

void LayoutUpdater::Describe(Fields& fields) { fields("updateType", updateType); }

void LayoutUpdater::Start() {
  if (updateType == UpdateType::OnStart) Fit();
  if (updateType == UpdateType::OnStartFrameDelay) CallNextFrame(*this, [this] { Fit(); });
}

void LayoutUpdater::Update() {
  if (updateType == UpdateType::OnUpdate) Fit();
}

}  // namespace sv
