/*
 * Stages the garage around a cosmetics page: opening shows the overlay, refreshes the machine's
 * picture and enlarges the pilot, and closing undoes the overlay and the pilot's changes. The
 * garage, the pilot and the picture are each checked before use, so a tab may lack them.
 */
#include "economy/cosmetics/tab/cosmetic_tab.h"

#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"
#include "garage/screen/garage_screen.h"
#include "ui/widgets/boulder_overlay.h"

namespace sv {

SV_COMPONENT(CosmeticTab);

void CosmeticTab::Describe(Fields& fields) {
  fields("machinePilot", _machinePilot);
  fields("machineImage", _machineImage);
}

void CosmeticTab::OnCreate() { _garage = node().GetComponentInParent<GarageScreen>(); }

void CosmeticTab::OnTabOpen() {
  if (BoulderOverlay* overlay = _garage ? _garage->partialBoulderOverlay() : nullptr) overlay->Show(true);
  const std::shared_ptr<Machine>& machine = Inventory::activeInventory().equippedMachine();
  // Read again at each opening, because another machine may have been equipped since.
  if (_machineImage && machine && machine->variable()) _machineImage->SetSprite(machine->variable()->chassis);
  if (!_machinePilot) return;
  _machinePilot->SetAsLastSibling();
  // Stops a closing tween still under way, which would pull the scale back towards 1 against this
  // one.
  Tweens::Kill(*_machinePilot);
  Tweens::Scale(*_machinePilot, PILOT_SCALE, SCALE_SECONDS);
}

void CosmeticTab::OnTabClose() {
  if (BoulderOverlay* overlay = _garage ? _garage->partialBoulderOverlay() : nullptr) overlay->Hide();
  if (!_machinePilot) return;
  // Goes to the first place among its siblings; the place it had before opening is not remembered.
  _machinePilot->SetSiblingIndex(0);
  Tweens::Kill(*_machinePilot);
  Tweens::Scale(*_machinePilot, 1, SCALE_SECONDS);
}

}  // namespace sv
