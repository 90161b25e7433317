/*
 * Hands the equipped trail's template to whichever outputs the scene has wired: a copy under a
 * parent node, a tint on an image, or both. A skin without a trail gives a null template, which
 * both helpers accept.
 */
#include "economy/cosmetics/particle_reskinner.h"

#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/cosmetics/particle_skin.h"
#include "engine/prelude.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/ui/image.h"

namespace sv {

SV_COMPONENT(ParticleReskinner);

void ParticleReskinner::Describe(Fields& fields) {
  fields("imageTrail", _imageTrail);
  fields("particlePreviews", _particlePreviews);
  fields("particleParent", _particleParent);
}

void ParticleReskinner::LoadCosmetics() {
  const Node* trail = CosmeticLoader::instance()->particleSkin().trailTemplate();
  if (_imageTrail) TintImage(trail);
  if (_particleParent) Attach(trail);
}

void ParticleReskinner::TintImage(const Node* trail) {
  const TrailRenderer* ribbon = trail ? trail->GetComponent<TrailRenderer>() : nullptr;
  // Full alpha keeps the swatch solid even for a trail that starts out translucent.
  if (ribbon) _imageTrail->SetColor(ribbon->startColor().WithAlpha(1));
  node().SetActive(ribbon != nullptr);
}

void ParticleReskinner::Attach(const Node* trail) {
  // Clearing comes before the null check, so changing to the skin without a trail still removes
  // the old one.
  DestroyAllChildren(*_particleParent);
  if (!trail) return;
  Instantiate(*trail,
              {.parent = _particleParent.get(), .position = _particleParent->transform().position(), .rotation = 0});
}

}  // namespace sv
