#pragma once

#include "economy/cosmetics/cosmetic_item.h"

namespace sv {

/// A trail that follows the boulder.
class ParticleSkin : public CosmeticItem {
 public:
  void Describe(Fields& fields) override {
    CosmeticItem::Describe(fields);
    fields("icon", _icon);
    fields("trailPath", trailPath);
  }
  Sprite icon() const override { return _icon; }
  Sprite iconBG() const override { return {}; }
  CosmeticType cosmeticType() const override { return CosmeticType::Particles; }

  /// Null for the skin that leaves no trail.
  Node* trailTemplate() const { return LoadTemplate(trailPath, "Particles"); }

  /// Under "Cosmetics/Particles/".
  std::string trailPath;

 private:
  Sprite _icon;
};

}  // namespace sv
