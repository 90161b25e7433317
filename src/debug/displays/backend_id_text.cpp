/*
 * Each time it is enabled, the component writes the id into its node's label and starts a routine
 * that lays out the enclosing row again. Display and copying both go through BackendId, which
 * gives nothing while the loader, the player's details or the id is missing. An id that arrives
 * later shows only after the next enabling.
 */
#include "debug/displays/backend_id_text.h"

#include "engine/device/device.h"
#include "engine/prelude.h"
#include "engine/scene/wait.h"
#include "engine/text/label.h"
#include "engine/ui/layout/line_layout.h"
#include "gamedata/backend/backend_loader.h"

namespace sv {

SV_COMPONENT(BackendIDText);

void BackendIDText::Describe(Fields& fields) {
  fields("prefix", prefix);
  fields("suffix", suffix);
  fields.Action("CopyIdToClipboard", [this] { CopyIdToClipboard(); });
}

void BackendIDText::OnCreate() { _label = node().GetComponent<Label>(); }

void BackendIDText::OnEnable() {
  // Without a loader the label keeps the text it had; "None" needs a loader without an id.
  if (!_label || !BackendLoader::instance()) return;
  _label->SetText(prefix + BackendId().value_or("None") + suffix);
  StartRoutine(FitRow());
}

void BackendIDText::CopyIdToClipboard() {
  const std::optional<std::string> id = BackendId();
  if (!id) return Log::Warning("[BackendIDText] No backend id to copy yet.");
  Device::SetClipboard(*id);
  Log::Info("Copy Backend Id:{} to system clipboard", *id);
}

std::optional<std::string> BackendIDText::BackendId() {
  const BackendLoader* backend = BackendLoader::instance();
  if (!backend || !backend->playerDetails() || backend->playerDetails()->playerId.empty()) return std::nullopt;
  return backend->playerDetails()->playerId;
}

Routine BackendIDText::FitRow() {
  co_await NextFrame();
  for (Node* above = node().parent(); above; above = above->parent()) {
    // Only the nearest row above is rebuilt.
    if (above->GetComponent<RowLayout>()) co_return Layout::RebuildNow(*above);
  }
}

}  // namespace sv
