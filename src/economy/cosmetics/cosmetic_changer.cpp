#include "economy/cosmetics/cosmetic_changer.h"

#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/prelude.h"

namespace sv {

void CosmeticChanger::Start() {
  // A scene without the loader, such as a test scene, shows the authored look.
  if (!CosmeticLoader::instance()) {
    Log::Warning("[CosmeticChanger] No cosmetic loader in the scene: {} keeps its authored look", node().name());
    return;
  }
  CosmeticLoader::instance()->EventCosmeticChange.Subscribe(this, &CosmeticChanger::LoadCosmetics);
  LoadCosmetics();
}

void CosmeticChanger::DestroyAllChildren(Node& parent) {
  for (Node* child : parent.children()) Destroy(*child);
}

}  // namespace sv
