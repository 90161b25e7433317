/*
 * Changes the pictures of the parallax layers when the hill's focused level does. The level index
 * leads to an anchor, the anchor's hill index picks an area, and the area's sprites go to the
 * layers in order.
 */
#include "map/hub_backdrop.h"

#include "engine/prelude.h"
#include "engine/render/scenery/parallax_layer.h"
#include "map/saga_hill.h"

namespace sv {

SV_COMPONENT(HubBackdrop);

void HubBackdrop::Area::Describe(Fields& fields) { fields("sprites", sprites); }

void HubBackdrop::Describe(Fields& fields) {
  fields("layers", layers);
  fields("areas", areas);
}

void HubBackdrop::Validate() {
  for (const Area& area : areas) {
    // ShowArea() indexes an area's sprites by layer, so the two counts must match.
    if (area.sprites.size() != layers.size()) throw ContentError("each area of the backdrop needs a picture a layer");
  }
}

void HubBackdrop::Start() {
  SagaHill* hill = SagaHill::instance();
  if (!hill) return;
  hill->EventFocusedLevelChange.Subscribe(this, &HubBackdrop::OnFocus);
  // The event brings later changes; this call shows the area that is in focus already.
  OnFocus(hill->focusedLevelIndex());
}

void HubBackdrop::OnDestroy() {
  if (SagaHill* hill = SagaHill::instance()) hill->EventFocusedLevelChange.Unsubscribe(this);
}

void HubBackdrop::OnFocus(int levelIndex) {
  SagaHill* hill = SagaHill::instance();
  const auto& anchors = hill ? hill->levelReferences() : std::vector<Ref<SagaLevelReference>>();
  if (levelIndex < 0 || levelIndex >= static_cast<int>(anchors.size())) return;
  ShowArea(anchors[levelIndex]->hillIndex);
}

void HubBackdrop::ShowArea(int hillIndex) {
  // _shownArea begins at -1, so the first valid area gets through, while moving between levels of
  // one area swaps nothing.
  if (hillIndex == _shownArea || hillIndex < 0 || hillIndex >= static_cast<int>(areas.size())) return;
  _shownArea = hillIndex;
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i]) layers[i]->SetSprite(areas[hillIndex].sprites[i]);
  }
}

}  // namespace sv
