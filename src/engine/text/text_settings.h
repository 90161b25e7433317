#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/sprite.h"

namespace sv {

class Font;
class TextMaterial;

/// What all labels share: the asset "Fonts/Settings".
class TextSettings : public Asset {
 public:
  static const TextSettings& Get();

  void Describe(Fields& fields) override;
  void OnLoaded() override;

  /// For a label that names none.
  std::shared_ptr<Font> font;
  std::shared_ptr<TextMaterial> material;
  /// `<sprite=0>` shows the first.
  std::vector<Sprite> sprites;
};

}  // namespace sv
