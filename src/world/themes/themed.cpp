/*
 * Replaces the sprites of the renderers on its node with their namesakes in the current theme. It
 * runs when enabled and again from `SkyController::SetSky`, which catches scenery enabled before
 * the theme was set.
 */
#include "world/themes/themed.h"

#include "engine/prelude.h"
#include "engine/render/scenery/ground_mesh.h"
#include "engine/render/scenery/parallax_layer.h"
#include "engine/render/sprite_renderer.h"
#include "world/themes/sky_controller.h"

namespace sv {

SV_COMPONENT(Themed);

void Themed::Dress() {
  const SkyController* sky = SkyController::instance();
  if (!sky) return;
  // Only the last part of the current name is looked up, so a sprite that was dressed before can
  // be dressed again for another theme.
  if (auto* prop = node().GetComponent<SpriteRenderer>()) prop->SetSprite(sky->InCurrentTheme(prop->sprite()));
  if (auto* layer = node().GetComponent<ParallaxLayer>()) layer->SetSprite(sky->InCurrentTheme(layer->sprite()));
  if (auto* ground = node().GetComponent<GroundMesh>()) {
    ground->SetSprites(sky->InCurrentTheme(ground->fill()), sky->InCurrentTheme(ground->surface()));
  }
}

}  // namespace sv
