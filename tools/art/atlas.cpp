#include "atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "baking/output_folder.h"

namespace sv {
namespace {

/// Raise it when the same sources should give other pages than before.
constexpr std::string_view BAKER_VERSION = "1";
/// Keeps neighbours out of a sprite's filtered edge, in the half-size copy too.
constexpr int MARGIN = 2;

/// Contents rather than dates, so a checkout or a copied build folder rebakes nothing.
std::string HashSources(const std::vector<SvgSprite>& sprites) {
  uint64_t hash = HashBytes(BAKER_VERSION);
  for (const SvgSprite& sprite : sprites) hash = HashBytes(sprite.text, HashBytes(sprite.entry.name, hash));
  return fmt::format("{:016x}", hash);
}

/// A sprite that tiles has a page to itself, so that the texture can wrap round it.
bool NeedsOwnPage(const SvgSprite& sprite) {
  return sprite.tilesX || sprite.tilesY ||
         std::max(sprite.picture.width, sprite.picture.height) + 2 * MARGIN > SvgSprite::MAX_PIXELS;
}

/// Puts sprites side by side on shelves, which wastes little when they come tallest first.
class ShelfPacker {
 public:
  explicit ShelfPacker(std::vector<AtlasIndex::Page>& pages) : pages(pages) {}

  void Place(AtlasIndex::Entry& entry) {
    const int width = entry.pixelWidth + 2 * MARGIN, height = entry.pixelHeight + 2 * MARGIN;
    const auto roomy = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + width <= SIZE; });
    Shelf& shelf = roomy != shelves.end() ? *roomy : AddShelf(height);
    entry.page = shelf.page;
    entry.x = shelf.used + MARGIN;
    entry.y = shelf.top + MARGIN;
    shelf.used += width;
    pages[shelf.page].width = std::max(pages[shelf.page].width, shelf.used);
  }

 private:
  static constexpr int SIZE = SvgSprite::MAX_PIXELS;

  struct Shelf {
    size_t page;
    int top;
    int used = 0;
  };

  Shelf& AddShelf(int height) {
    size_t page = shelves.empty() ? 0 : shelves.back().page;
    if (shelves.empty() || pages[page].height + height > SIZE) {
      page = pages.size();
      pages.emplace_back();
    }
    shelves.push_back({page, pages[page].height});
    pages[page].height += height;
    return shelves.back();
  }

  std::vector<AtlasIndex::Page>& pages;
  std::vector<Shelf> shelves;
};

std::vector<AtlasIndex::Page> Pack(std::vector<SvgSprite>& sprites) {
  std::ranges::stable_sort(sprites, std::greater(), [](const SvgSprite& sprite) { return sprite.picture.height; });
  std::vector<AtlasIndex::Page> pages;
  ShelfPacker packer(pages);
  for (SvgSprite& sprite : sprites) {
    if (NeedsOwnPage(sprite)) {
      sprite.entry.page = pages.size();
      pages.push_back({"", sprite.picture.width, sprite.picture.height, sprite.tilesX, sprite.tilesY});
    } else {
      packer.Place(sprite.entry);
    }
  }
  return pages;
}

/// Copies `source` in at (left, top), and repeats its outermost pixels through a margin around it.
void Paste(Bitmap& page, const Bitmap& source, int left, int top, int margin) {
  for (int y = -margin; y < source.height + margin; ++y) {
    for (int x = -margin; x < source.width + margin; ++x) {
      page.At(left + x, top + y) = source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
    }
  }
}

Bitmap Halved(const Bitmap& full) {
  Bitmap half(full.width / 2, full.height / 2);
  for (int y = 0; y < full.height; y += 2) {
    for (int x = 0; x < full.width; x += 2) {
      for (size_t c = 0; c < 4; ++c) {
        const int sum = full.At(x, y)[c] + full.At(x + 1, y)[c] + full.At(x, y + 1)[c] + full.At(x + 1, y + 1)[c];
        half.At(x / 2, y / 2)[c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

template <class Fill>
void WriteFile(const std::filesystem::path& file, Fill fill) {
  std::ofstream out(file, std::ios::binary);
  fill(out);
  out.close();
  if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

void WritePixels(std::ostream& out, const Bitmap& picture) {
  out.write(reinterpret_cast<const char*>(picture.pixels.data()), std::ssize(picture.pixels) * 4);
}

}  // namespace

bool Atlas::IsBakedIn(const std::filesystem::path& folder) const {
  std::ifstream in(folder / (name + AtlasIndex::EXTENSION));
  AtlasIndex index;
  return index.Read(in) && index.sourceHash == HashSources(sprites) &&
         std::ranges::all_of(index.pages, [&](const AtlasIndex::Page& page) { return exists(folder / page.file); });
}

void Atlas::Write(const std::filesystem::path& folder) {
  AtlasIndex index{.sourceHash = HashSources(sprites)};
  index.pages = Pack(sprites);
  for (const SvgSprite& sprite : sprites) index.entries.push_back(sprite.entry);

  // The index goes first and comes back last, so that an interrupted bake never looks finished.
  const std::filesystem::path indexFile = folder / (name + AtlasIndex::EXTENSION);
  remove(indexFile);
  for (size_t number = 0; number < index.pages.size(); ++number) {
    AtlasIndex::Page& page = index.pages[number];
    page.file = fmt::format("{}.{}.rgba", name, number);
    Bitmap picture(page.width, page.height);
    for (const SvgSprite& sprite : sprites) {
      if (sprite.entry.page != number) continue;
      Paste(picture, sprite.picture, sprite.entry.x, sprite.entry.y, NeedsOwnPage(sprite) ? 0 : MARGIN);
    }
    WriteFile(folder / page.file, [&](std::ostream& out) {
      WritePixels(out, picture);
      WritePixels(out, Halved(picture));
    });
  }
  WriteFile(indexFile, [&](std::ostream& out) { index.Write(out); });
}

}  // namespace sv
