/*
 * Turns the stored paths of a pilot skin into sprites: the helmet and its outline serve as the
 * icon and its backing, and the helmet with the suit dresses the pilot.
 */
#include "economy/cosmetics/pilot_skin.h"

#include "economy/cosmetics/cosmetic_list.h"
#include "economy/cosmetics/cosmetic_loader.h"

namespace sv {
namespace {

constexpr std::string_view FOLDER = "Pilot";

}  // namespace

void PilotSkin::Describe(Fields& fields) {
  CosmeticItem::Describe(fields);
  fields("helmetPath", helmetPath);
  fields("helmetOutlinePath", helmetOutlinePath);
  fields("isDefaultSuit", isDefaultSuit);
  fields("suit", suit);
}

Sprite PilotSkin::icon() const { return LoadSprite(helmetPath, FOLDER); }
Sprite PilotSkin::iconBG() const { return LoadSprite(helmetOutlinePath, FOLDER); }

std::vector<Sprite> PilotSkin::GetSprites() const {
  // This is a copy, so putting the helmet in front changes neither the skin nor the shared default
  // suit. Suit paths a and b become helmet, a, b.
  std::vector<std::string> paths = isDefaultSuit ? CosmeticLoader::instance()->pilots->defaultSuitAssetPaths : suit;
  paths.insert(paths.begin(), helmetPath);
  return LoadSprites(paths, FOLDER);
}

}  // namespace sv
