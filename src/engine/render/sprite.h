#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace sv {

class Texture;

/// A handle to a picture, cheap to copy and empty by default. Authored by name: "ui/kit/panel" is
/// content/art/ui/kit/panel.svg. Measures are design pixels, y up. Asking an empty sprite for its texture throws.
class Sprite {
 public:
  static constexpr float PIXELS_PER_METRE = 50;

  struct Details {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect uv;
    Vec2 size{0};
    Vec2 pivot{0};
    Rect border;
  };

  Sprite() = default;
  explicit Sprite(Details details) : details(std::make_shared<Details>(std::move(details))) {}

  /// Empty when there is no art of that name.
  static Sprite Find(std::string_view name);
  /// Decodes the file anew, one pixel a design pixel. Logs why and gives an empty sprite when it cannot.
  static Sprite FromPng(const std::string& file);
  /// All of a texture, with the pivot in the middle.
  static Sprite FromTexture(std::shared_ptr<const Texture> texture, std::string name = {});
  static const Sprite& White();
  /// The pages of all baked art, whose pixels are read only when they are painted.
  static std::vector<std::shared_ptr<const Texture>> AtlasPages();

  explicit operator bool() const { return details != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& name() const { return get().name; }
  const Texture& texture() const;
  const Rect& uv() const { return get().uv; }
  Vec2 size() const { return get().size; }
  /// From the bottom left.
  Vec2 pivot() const { return get().pivot; }
  /// The nine-slice borders: `min` holds the left and bottom ones, `max` the right and top ones.
  const Rect& border() const { return get().border; }
  /// In metres, around the pivot.
  Rect bounds() const { return {-pivot() / PIXELS_PER_METRE, (size() - pivot()) / PIXELS_PER_METRE}; }

 private:
  static const Details NOTHING;

  const Details& get() const { return details ? *details : NOTHING; }

  std::shared_ptr<const Details> details;
};

SV_FIELD_CODEC(Sprite);

}  // namespace sv
