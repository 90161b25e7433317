/*
 * Keeps a grid of slots in step with the loader's owned items. Enabling the page subscribes
 * SetupItems to the loader's change event and also runs it once, as the event tells only of later
 * changes. Taking the offer goes the same way: the item is added to the loader, and the resulting
 * event redraws the grid.
 */
#include "economy/cosmetics/tab/cosmetic_list_display.h"

#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/cosmetics/particle_skin.h"
#include "economy/cosmetics/pilot_skin.h"
#include "economy/cosmetics/tab/cosmetic_ad_display.h"
#include "economy/cosmetics/tab/cosmetic_item_display.h"
#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"

namespace sv {

SV_COMPONENT(CosmeticListDisplay);

namespace {

// Gathers the typed lists as plain items, in the order they were gained. A type other than
// Particles is treated as Pilot.
std::vector<CosmeticItem*> OwnedOfType(const CosmeticLoader& cosmetics, CosmeticType type) {
  std::vector<CosmeticItem*> items;
  if (type == CosmeticType::Particles) {
    for (ParticleSkin* skin : cosmetics.ownedParticleSkins()) items.push_back(skin);
  } else {
    for (PilotSkin* skin : cosmetics.ownedPilotSkins()) items.push_back(skin);
  }
  return items;
}

}  // namespace

void CosmeticListDisplay::Describe(Fields& fields) {
  fields("type", type);
  fields("slotTemplate", _slotTemplate);
  fields("container", _container);
  fields("adButton", _adButton);
  fields("adCosmeticID", adCosmeticID);
}

void CosmeticListDisplay::OnEnable() {
  const auto cosmetics = CosmeticLoader::instance();
  if (!cosmetics) return Log::Warning("[CosmeticListDisplay] There is no cosmetic loader: the page stays empty.");
  // Removing the old subscription first keeps it to one, even if the page is enabled twice in a
  // row.
  cosmetics->EventCosmeticChange.Unsubscribe(this);
  cosmetics->EventCosmeticChange.Subscribe(this, &CosmeticListDisplay::SetupItems);
  SetupItems();
}

void CosmeticListDisplay::OnDisable() {
  if (const auto cosmetics = CosmeticLoader::instance()) cosmetics->EventCosmeticChange.Unsubscribe(this);
}

void CosmeticListDisplay::UnlockAdCosmetic() {
  const auto cosmetics = CosmeticLoader::instance();
  if (!cosmetics) return;
  CosmeticItem* item = cosmetics->GetCosmeticItem(type, adCosmeticID);
  if (!item) return;
  // Must be set before AddCosmetic, whose change event runs SetupItems, which reads the flag. If
  // the page is disabled at that moment, the animation waits for its next opening.
  _didGiveAdCosmetic = true;
  cosmetics->AddCosmetic(*item);
}

void CosmeticListDisplay::SetupItems() {
  const auto cosmetics = CosmeticLoader::instance();
  if (!cosmetics) return;
  const std::vector<CosmeticItem*> items = OwnedOfType(*cosmetics, type);
  const CosmeticItem* equipped = type == CosmeticType::Particles
                                     ? static_cast<CosmeticItem*>(&cosmetics->particleSkin())
                                     : &cosmetics->pilotSkin();
  if (_adButton) _adButton->node().SetActive(!adCosmeticID.empty() && !cosmetics->IsOwned(type, adCosmeticID));

  size_t index = 0;
  // Fills existing slots before making new ones: 5 items with 3 slots create 2 more. If the
  // template or the container is not wired, the items beyond the existing slots are not shown.
  for (; index < items.size(); ++index) {
    if (index >= _itemDisplays.size()) {
      if (!_slotTemplate || !_container) break;
      _itemDisplays.push_back(&Instantiate(*_slotTemplate, {.parent = &_container->node()}));
    }
    CosmeticItemDisplay* slot = _itemDisplays[index].get();
    if (!slot) continue;
    slot->node().SetActive(true);
    slot->node().SetName(items[index]->id);
    slot->SetCosmetic(items[index], items[index] == equipped);
  }
  // The leftover slots are only hidden: 3 items with 5 slots turn off the last 2, ready for later
  // gains.
  for (; index < _itemDisplays.size(); ++index) {
    if (CosmeticItemDisplay* slot = _itemDisplays[index].get()) slot->node().SetActive(false);
  }
  // The offer stays after the owned items, however many are added.
  if (_adButton && _container && _adButton->node().parent() == &_container->node())
    _adButton->node().SetAsLastSibling();

  // A hidden slot still holds its last item, so the search has to skip inactive ones.
  auto shownWithId = [&](std::string_view id) -> CosmeticItemDisplay* {
    for (const Ref<CosmeticItemDisplay>& slot : _itemDisplays) {
      if (slot && slot->node().activeSelf() && slot->item() && slot->item()->id == id) return slot.get();
    }
    return nullptr;
  };
  // Comes after the filling, since SetCosmetic clears the highlight. A worn item need not be
  // owned, and then no slot is highlighted.
  _currentEquippedDisplay = equipped ? shownWithId(equipped->id) : nullptr;
  if (_currentEquippedDisplay) _currentEquippedDisplay->HighlightSlot(true);
  if (_didGiveAdCosmetic) {
    if (CosmeticItemDisplay* added = shownWithId(adCosmeticID)) added->PlayAddAnimation();
  }
  // Cleared even when no slot was found, so that a later, unrelated change does not play the
  // animation.
  _didGiveAdCosmetic = false;
}

}  // namespace sv
