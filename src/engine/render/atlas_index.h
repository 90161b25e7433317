#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace sv {

/// What the art baker tells the game about one atlas, as a small text file beside its pages.
///
/// A page's file is raw premultiplied RGBA, top row first, followed by the same picture at half size.
struct AtlasIndex {
  static constexpr const char* EXTENSION = ".atlas";

  struct Page {
    std::string file;
    int width = 0, height = 0;
    bool repeatsX = false, repeatsY = false;
  };

  struct Entry {
    std::string name;
    size_t page = 0;
    /// Pixels from the page's top left.
    int x = 0, y = 0, pixelWidth = 0, pixelHeight = 0;
    /// The rest is in design pixels, from the sprite's top left.
    float width = 0, height = 0;
    float pivotX = 0, pivotY = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  /// Of everything that went into the atlas.
  std::string sourceHash;
  std::vector<Page> pages;
  std::vector<Entry> entries;

  void Write(std::ostream& out) const {
    out << sourceHash << ' ' << pages.size() << ' ' << entries.size() << '\n';
    const auto writeLine = [&](const auto&... values) { ((out << values << ' '), ...) << '\n'; };
    VisitLines(*this, writeLine);
  }

  /// False for a file that is missing or cut short.
  bool Read(std::istream& in) {
    size_t pageCount = 0, entryCount = 0;
    if (!(in >> sourceHash >> pageCount >> entryCount)) return false;
    pages.resize(pageCount);
    entries.resize(entryCount);
    VisitLines(*this, [&](auto&... values) { (in >> ... >> values); });
    return !in.fail();
  }

 private:
  static void VisitLines(auto& index, auto visit) {
    for (auto& p : index.pages) visit(p.file, p.width, p.height, p.repeatsX, p.repeatsY);
    for (auto& e : index.entries) {
      visit(e.name, e.page, e.x, e.y, e.pixelWidth, e.pixelHeight, e.width, e.height, e.pivotX, e.pivotY, e.left, e.top,
            e.right, e.bottom);
    }
  }
};

}  // namespace sv
