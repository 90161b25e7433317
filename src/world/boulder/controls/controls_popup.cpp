/*
 * Lets the player choose where the run's controls sit and shows the result in a preview. The saved
 * values are the record of the choice: ToggleMirror and SetControls write them, then UpdatePreview
 * reads them back and lays everything out again. Show has to come first, because it records the
 * containers' authored positions. Each layout starts from those and not from the current ones, so
 * repeated updates do not add up.
 */
#include "world/boulder/controls/controls_popup.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/controls/control_toggle_button.h"
#include "world/boulder/controls/player_ui_controls.h"

namespace sv {
namespace {

constexpr auto LOCAL = SaveLocation::LocalOnly;

void MoveToCorner(RectTransform& container, Vec2 corner) {
  container.SetAnchor(Anchor::At(corner));
  // The pivot moves with the anchor, so the position is measured between matching corners.
  container.SetPivot(corner);
}

/// Puts `left` on the left of the two.
void KeepOnTheLeft(RectTransform& left, RectTransform& right) {
  // Swaps only when the order is wrong, so repeated updates leave a correct pair alone.
  if (left.anchoredPosition().x <= right.anchoredPosition().x) return;
  const Vec2 position = left.anchoredPosition();
  left.SetAnchoredPosition(right.anchoredPosition());
  right.SetAnchoredPosition(position);
}

}  // namespace

SV_COMPONENT(ControlsPopup);

void ControlsPopup::Describe(Fields& fields) {
  SimplePopup::Describe(fields);
  fields("mirrorIcon", mirrorIcon);
  fields("horizontalControls", horizontalControls);
  fields("verticalControls", verticalControls);
  fields("preview", preview);
  fields("movementContainer", movementContainer);
  fields("abilitiesContainer", abilitiesContainer);
  fields("innerWeapons", innerWeapons);
  fields("outerWeapons", outerWeapons);
  fields.Action("ToggleMirror", [this] { ToggleMirror(); });
}

void ControlsPopup::Validate() {
  if (horizontalControls.empty() || horizontalControls.size() != verticalControls.size())
    throw std::runtime_error("as many choices up as across, and at least one");
  for (const auto& buttons : {horizontalControls, verticalControls}) {
    for (size_t i = 0; i < buttons.size(); ++i) {
      // A button saves its own index and is highlighted by it, so it must match its place in the
      // list.
      if (buttons[i]->index != static_cast<int>(i)) throw std::runtime_error("choice buttons go by index, from 0");
    }
  }
}

void ControlsPopup::Show() {
  // Only the first time: later the containers stand where UpdatePreview put them, and those places
  // would be taken for the defaults.
  if (!_isInitialized) {
    _defaultMovementPosition = movementContainer->anchoredPosition();
    _defaultAbilitiesPosition = abilitiesContainer->anchoredPosition();
    _isInitialized = true;
  }
  // UpdatePreview does not touch the icon, so it is set separately.
  UpdateMirrorIcon(SaveController::GetInt(PlayerUIControls::MIRROR_CONTROLS_KEY) == 1);
  UpdatePreview();
  SimplePopup::Show();
}

void ControlsPopup::ToggleMirror() {
  // Any saved value but 1 counts as not mirrored, and toggling from it gives 1.
  const bool isMirrored = SaveController::GetInt(PlayerUIControls::MIRROR_CONTROLS_KEY) != 1;
  SaveController::SetInt(PlayerUIControls::MIRROR_CONTROLS_KEY, isMirrored ? 1 : 0, LOCAL);
  UpdateMirrorIcon(isMirrored);
  UpdatePreview();
}

void ControlsPopup::UpdateMirrorIcon(bool isMirrored) {
  if (mirrorIcon) mirrorIcon->transform().SetLocalScale(Vec2(isMirrored ? -1 : 1, 1));
}

void ControlsPopup::SetControls(bool isHorizontal, int index) {
  SaveController::SetInt(
      isHorizontal ? PlayerUIControls::HORIZONTAL_CONTROLS_KEY : PlayerUIControls::VERTICAL_CONTROLS_KEY, index, LOCAL);
  UpdatePreview();
}

void ControlsPopup::UpdatePreview() {
  const bool isMirrored = SaveController::GetInt(PlayerUIControls::MIRROR_CONTROLS_KEY) == 1;
  const Ref<UIController> ui = UIController::instance();
  const Ref<PlayerUIControls> controls = ui ? ui->controls() : nullptr;
  // An index outside the tables reads as 0, as the overlay reads it.
  const int count = static_cast<int>(controls ? controls->movementOffsets.size() : horizontalControls.size());
  const int horizontal = PlayerUIControls::ChosenIndex(PlayerUIControls::HORIZONTAL_CONTROLS_KEY, count);
  const int vertical = PlayerUIControls::ChosenIndex(PlayerUIControls::VERTICAL_CONTROLS_KEY, count);
  for (const Ref<ControlToggleButton>& button : horizontalControls) button->SetChosen(button->index == horizontal);
  for (const Ref<ControlToggleButton>& button : verticalControls) button->SetChosen(button->index == vertical);

  // Mirroring flips x and leaves the height alone.
  const Vec2 side(isMirrored ? -1 : 1, 1);
  MoveToCorner(*abilitiesContainer, isMirrored ? Vec2(0, 0) : Vec2(1, 0));
  MoveToCorner(*movementContainer, isMirrored ? Vec2(1, 0) : Vec2(0, 0));
  // Mirroring moves the container but keeps the order inside it, so the two weapons trade places
  // here.
  isMirrored ? KeepOnTheLeft(*outerWeapons, *innerWeapons) : KeepOnTheLeft(*innerWeapons, *outerWeapons);

  Vec2 movementOffset{0}, abilitiesOffset{0};
  if (controls) {
    movementOffset = PlayerUIControls::ChosenOffset(controls->movementOffsets);
    abilitiesOffset = PlayerUIControls::ChosenOffset(controls->abilitiesOffsets);
  } else {
    Log::Warning("[ControlsPopup] No run controls in the scene: the preview shows no offsets");
  }
  const Canvas* canvas = Canvas::Of(node());
  const RectTransform* canvasRect = canvas ? RectTransform::Of(canvas->node()) : nullptr;
  // Offsets are in canvas units and shrink with the preview: 480 over 1920 gives 0.25, so 80
  // becomes 20. A missing canvas or a width of 0 gives scale 0, which drops the offsets and avoids
  // a division by zero.
  const float scale =
      canvasRect && canvasRect->width() > 0 ? preview->rectTransform().width() / canvasRect->width() : 0;
  // Mirrored, a default of (40, 30) with an offset of (20, 0) at scale 0.25 gives (-40 - 5, 30) =
  // (-45, 30).
  movementContainer->SetAnchoredPosition(side * _defaultMovementPosition + scale * side * movementOffset);
  abilitiesContainer->SetAnchoredPosition(side * _defaultAbilitiesPosition + scale * side * abilitiesOffset);
}

}  // namespace sv
