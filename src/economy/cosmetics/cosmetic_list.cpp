/*
 * Gives the pilot and particle catalogues a shared lookup by id and a shared default, both working
 * through base-class pointers to each list's own items.
 */
#include "economy/cosmetics/cosmetic_list.h"

namespace sv {
namespace {

// The pointers lead into the vector itself: adding, removing or reordering items afterwards would
// leave them dangling or on another item.
template <class Item>
std::vector<CosmeticItem*> PointersTo(std::vector<Item>& items) {
  std::vector<CosmeticItem*> pointers;
  pointers.reserve(items.size());
  for (Item& item : items) pointers.push_back(&item);
  return pointers;
}

}  // namespace

SV_ASSET(PilotSkinList);
SV_ASSET(ParticleSkinList);

void CosmeticList::OnLoaded() {
  // Fails at loading, because CosmeticLoader::LoadEquipped dereferences the default without a
  // test.
  if (!defaultItem()) throw std::runtime_error("a list of cosmetics needs a default item");
}

CosmeticItem* CosmeticList::FindItem(std::string_view id) {
  for (CosmeticItem* item : GetItems()) {
    // With duplicate ids, the first item is found.
    if (item->id == id) return item;
  }
  return nullptr;
}

CosmeticItem* CosmeticList::defaultItem() {
  CosmeticItem* last = nullptr;
  for (CosmeticItem* item : GetItems()) {
    if (item->isDefault) last = item;
  }
  return last;
}

void PilotSkinList::Describe(Fields& fields) {
  fields("items", items);
  fields("defaultSuitAssetPaths", defaultSuitAssetPaths);
}

std::vector<CosmeticItem*> PilotSkinList::GetItems() { return PointersTo(items); }

void ParticleSkinList::Describe(Fields& fields) { fields("items", items); }

std::vector<CosmeticItem*> ParticleSkinList::GetItems() { return PointersTo(items); }

}  // namespace sv
