/*
 * Show activates and sizes the overlay, then locks the listed groups and tints their graphics,
 * noting the colour of each in savedColors. Hide unlocks the groups and uses those notes to undo
 * the tint, so the two calls belong together.
 */
#include "ui/widgets/boulder_overlay.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace sv {

SV_COMPONENT(BoulderOverlay);

void BoulderOverlay::Describe(Fields& fields) {
  fields("copySizeTransform", copySizeTransform);
  fields("copySizeOffset", copySizeOffset);
  fields("groupsToDisable", groupsToDisable);
  fields("objectsToIgnore", objectsToIgnore);
  fields("disabledColor", disabledColor);
  fields.Action("Show", [this] { Show(false); });
  fields.Action("Hide", [this] { Hide(); });
}

void BoulderOverlay::Show(bool setOnTop) {
  node().SetActive(true);
  if (copySizeTransform) RectTransform::Ensure(node()).SetSize(copySizeTransform->size() + copySizeOffset);
  for (const auto& group : groupsToDisable) {
    group->SetInteractable(false);
    for (Graphic* graphic : group->node().GetComponentsInChildren<Graphic>()) Dim(*graphic);
  }
  if (setOnTop) node().SetAsLastSibling();
}

void BoulderOverlay::Dim(Graphic& graphic) {
  if (std::ranges::count(objectsToIgnore, Ref(graphic.node())) > 0) return;
  // A second Show without a Hide between would otherwise note the disabled colour as the original,
  // and Hide could no longer bring the real one back.
  const bool isSaved =
      std::ranges::any_of(savedColors, [&](const auto& saved) { return saved.first.get() == &graphic; });
  if (!isSaved) savedColors.emplace_back(graphic, graphic.color());
  graphic.SetColor(disabledColor);
}

void BoulderOverlay::Hide() {
  node().SetActive(false);
  for (const auto& group : groupsToDisable) group->SetInteractable(true);
  // The list is emptied as it is read, so the next Show notes fresh colours.
  for (const auto& [graphic, color] : std::exchange(savedColors, {})) {
    // A graphic can be destroyed while the overlay is up.
    if (graphic) graphic->SetColor(color);
  }
}

}  // namespace sv
