#include "engine/render/sprite.h"

#include <filesystem>
#include <fstream>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/render/atlas_index.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace sv {
namespace {

/// The measures of all baked sprites. Their pixels stay on disk until they are painted.
struct SpriteLibrary {
  SpriteLibrary() {
    std::error_code ignored;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(Content::folder() + "/art", ignored)) {
      if (file.extension() == AtlasIndex::EXTENSION) AddAtlas(file);
    }
  }

  void AddAtlas(const std::filesystem::path& file) {
    std::ifstream in(file);
    AtlasIndex index;
    if (!index.Read(in)) return Log::Error("The art file {} is damaged", file.string());
    std::vector<std::shared_ptr<Texture>> pages;
    pages.reserve(index.pages.size());
    for (const AtlasIndex::Page& p : index.pages) {
      pages.push_back(Texture::FromAtlasPage(file.parent_path() / p.file, p.width, p.height, p.repeatsX, p.repeatsY));
    }
    allPages.insert(allPages.end(), pages.begin(), pages.end());
    for (const AtlasIndex::Entry& entry : index.entries) {
      const auto& page = pages.at(entry.page);
      sprites[entry.name] = Sprite({.name = entry.name,
                                    .texture = page,
                                    .uv = page->Uv(entry.x, entry.y, entry.pixelWidth, entry.pixelHeight),
                                    .size = {entry.width, entry.height},
                                    .pivot = {entry.pivotX, entry.height - entry.pivotY},
                                    .border = {{entry.left, entry.bottom}, {entry.right, entry.top}}});
    }
  }

  std::map<std::string, Sprite, std::less<>> sprites;
  std::vector<std::shared_ptr<const Texture>> allPages;
};

}  // namespace

const Sprite::Details Sprite::NOTHING;

Sprite Sprite::Find(std::string_view name) {
  const auto& sprites = Global<SpriteLibrary>().sprites;
  const auto found = sprites.find(name);
  return found == sprites.end() ? Sprite() : found->second;
}

Sprite Sprite::FromPng(const std::string& file) {
  const std::optional<Bitmap> bitmap = Bitmap::LoadPng(file);
  if (!bitmap) return {};
  const auto texture = Texture::Create(bitmap->width, bitmap->height);
  auto out = texture->EditPixels().begin();
  for (const auto& [r, g, b, a] : bitmap->pixels) {
    for (const int channel : {r, g, b}) *out++ = static_cast<uint8_t>((channel * a + 127) / 255);
    *out++ = a;
  }
  return FromTexture(texture, file);
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture, std::string name) {
  const Vec2 size(texture->width(), texture->height());
  return Sprite({std::move(name), texture, texture->Uv(0, 0, size.x, size.y), size, size * 0.5f});
}

const Sprite& Sprite::White() {
  static const Sprite white = [] {
    const auto texture = Texture::Create(1, 1);
    std::ranges::fill(texture->EditPixels(), 255);
    return FromTexture(texture);
  }();
  return white;
}

std::vector<std::shared_ptr<const Texture>> Sprite::AtlasPages() { return Global<SpriteLibrary>().allPages; }

const Texture& Sprite::texture() const {
  if (!details) throw std::logic_error("an empty sprite has no texture");
  return *details->texture;
}

void FieldCodec<Sprite>::Read(Sprite& value, const Data& data, const FieldScope&) {
  const std::string& name = data.AsText();
  value = Sprite::Find(name);
  if (!value && !name.empty()) data.Fail(fmt::format("there is no sprite '{0}' (content/art/{0}.svg)", name));
}

Data FieldCodec<Sprite>::Write(const Sprite& value) { return value ? Data::Text(value.name()) : Data(); }

}  // namespace sv
