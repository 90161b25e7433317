/*
 * Turns the short paths of cosmetics into sprites and templates below one resources folder, and
 * reads the base item's fields.
 */
#include "economy/cosmetics/cosmetic_item.h"

#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "ui/localization/sv_localization.h"

namespace sv {
namespace {

std::string ResourcePath(std::string_view path, std::string_view folderName) {
  return fmt::format("{}{}/{}", CosmeticLoader::ROOT_RESOURCES_PATH, folderName, path);
}

}  // namespace

Sprite CosmeticItem::LoadSprite(std::string_view path, std::string_view folderName) {
  // An empty path means that no art is wanted, so it returns without the error that a missing
  // sprite logs.
  if (path.empty()) return {};
  // Only the lookup is in lower case; the error shows the path as it was written.
  Sprite sprite = Sprite::Find(ToLower(ResourcePath(path, folderName)));
  if (!sprite) Log::Error("[ChassisSkin] Could not load Sprite: {}", ResourcePath(path, folderName));
  return sprite;
}

std::vector<Sprite> CosmeticItem::LoadSprites(const std::vector<std::string>& paths, std::string_view folderName) {
  std::vector<Sprite> sprites;
  sprites.reserve(paths.size());
  for (const std::string& path : paths) sprites.push_back(LoadSprite(path, folderName));
  return sprites;
}

Node* CosmeticItem::LoadTemplate(std::string_view path, std::string_view folderName) {
  if (path.empty()) return nullptr;
  // Templates are looked up with their case kept, unlike sprites, so the path must match exactly.
  Node* found = Content::FindTemplate(ResourcePath(path, folderName));
  if (!found) Log::Error("[ParticlesSkin] Could not load template: {}", ResourcePath(path, folderName));
  return found;
}

void CosmeticItem::Describe(Fields& fields) {
  fields("id", id);
  fields("name", _name);
  fields("isDefault", isDefault);
}

// Translated at each call, so no text in an earlier language is kept.
std::string CosmeticItem::name() const { return SVLocalization::GetTranslation(_name); }

}  // namespace sv
