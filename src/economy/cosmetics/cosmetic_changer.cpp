#include "economy/cosmetics/cosmetic_changer.h"

#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/prelude.h"

namespace sv {

void CosmeticChanger::Start() {
  CosmeticLoader::instance()->EventCosmeticChange.Subscribe(this, &CosmeticChanger::LoadCosmetics);
  LoadCosmetics();
}

void CosmeticChanger::DestroyAllChildren(Node& parent) {
  for (Node* child : parent.children()) Destroy(*child);
}

}  // namespace sv
