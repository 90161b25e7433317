/*
 * Holds the index of the theme that shows. SetSky stores it, gives the sky layers their sprite and
 * calls Dress on the scenery, which comes back to InCurrentTheme for its pictures.
 */
#include "world/themes/sky_controller.h"

#include "core/helpers/scene_instance.h"
#include "engine/prelude.h"
#include "engine/render/scenery/parallax_layer.h"
#include "world/themes/themed.h"

namespace sv {

SV_COMPONENT(SkyController);

SkyController* SkyController::instance() { return SceneInstance<SkyController>(); }

void SkyController::Describe(Fields& fields) {
  fields("skies", skies);
  fields("skySprites", skySprites);
  fields("firstThemeID", _firstThemeID);
}

void SkyController::Validate() {
  // SetSky falls back on index 0, and InCurrentTheme reads it before a theme is set, so one entry
  // must exist.
  if (skySprites.empty()) throw std::runtime_error("every theme needs a sky");
}

void SkyController::OnCreate() {
  if (_firstThemeID) SetSky(*_firstThemeID);
}

void SkyController::SetSky(int themeID) {
  if (themeID < 0 || themeID >= std::ssize(skySprites)) {
    Log::Error("[SkyController] No sky for theme {}", themeID + 1);
    themeID = 0;
  }
  // Must be set before the scenery is dressed, because InCurrentTheme reads it.
  currentTheme = themeID;
  for (const auto& sky : skies) sky->SetSprite(skySprites[themeID]);
  for (Themed* scenery : Scenes::FindAll<Themed>()) scenery->Dress();
}

Sprite SkyController::InCurrentTheme(const Sprite& sprite) const {
  const std::string& sky = skySprites[currentTheme].name();
  const std::string& name = sprite.name();
  // Joins the sky's folder to the last part of the picture's name. Without a slash, rfind gives
  // npos, and npos + 1 wraps to 0: the folder is then empty and the name is used whole.
  const Sprite themed = Sprite::Find(sky.substr(0, sky.rfind('/') + 1) + name.substr(name.rfind('/') + 1));
  return themed ? themed : sprite;
}

}  // namespace sv
