/*
 * Puts the equipped pilot's sprites on two independent sets of pictures, one in the world and one
 * on a screen, then switches the sparkles. Both sets take the same sprites in the same order, so
 * the position in a list decides which part a picture shows.
 */
#include "economy/cosmetics/pilot_reskinner.h"

#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/cosmetics/pilot_skin.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace sv {
namespace {

// An empty list means that this kind is not used and passes quietly. Otherwise the counts must
// match: 4 sprites need exactly 4 pictures, and with 3 the mismatch is logged and the pictures
// keep what they had.
template <class Picture>
void Dress(const std::vector<Ref<Picture>>& pictures, const std::vector<Sprite>& sprites, std::string_view kind) {
  if (pictures.empty()) return;
  if (pictures.size() != sprites.size()) {
    Log::Error("Mismatching Sprites({}) and {}({}). One or the other is probably missing a reference.", sprites.size(),
               kind, pictures.size());
    return;
  }
  for (size_t i = 0; i < sprites.size(); ++i) pictures[i]->SetSprite(sprites[i]);
}

}  // namespace

SV_COMPONENT(PilotReskinner);

void PilotReskinner::Describe(Fields& fields) {
  fields("images", _images);
  fields("spriteRenderers", _spriteRenderers);
  fields("sparkleParticles", _sparkleParticles);
}

void PilotReskinner::LoadCosmetics() {
  const PilotSkin& skin = CosmeticLoader::instance()->pilotSkin();
  const std::vector<Sprite> sprites = skin.GetSprites();
  Dress(_spriteRenderers, sprites, "SpriteRenderers");
  Dress(_images, sprites, "Images");
  if (_sparkleParticles) _sparkleParticles->SetActive(skin.id == CosmeticLoader::GOLD_SKIN_ID);
}

}  // namespace sv
