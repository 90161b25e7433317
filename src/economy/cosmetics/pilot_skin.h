#pragma once

#include "economy/cosmetics/cosmetic_item.h"

namespace sv {

/// A helmet and a suit for the pilot. Its paths are sprites under "Cosmetics/Pilot/".
class PilotSkin : public CosmeticItem {
 public:
  void Describe(Fields& fields) override;
  Sprite icon() const override;
  Sprite iconBG() const override;
  CosmeticType cosmeticType() const override { return CosmeticType::Pilot; }

  /// The helmet, then the parts of the suit.
  std::vector<Sprite> GetSprites() const;

  std::string helmetPath;
  std::string helmetOutlinePath;
  /// Wears the list's default suit in place of `suit`.
  bool isDefaultSuit = true;
  std::vector<std::string> suit;
};

}  // namespace sv
