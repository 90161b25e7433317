#pragma once

#include "economy/cosmetics/cosmetic_changer.h"

namespace sv {

class Image;
class SpriteRenderer;

/// Shows the equipped pilot, on a screen or in the world. Each list holds the helmet and then the suit's parts.
class PilotReskinner : public CosmeticChanger {
 public:
  void Describe(Fields& fields) override;

 private:
  void LoadCosmetics() override;

  std::vector<Ref<Image>> _images;
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  /// Optional; active only around the golden pilot.
  Ref<Node> _sparkleParticles;
};

}  // namespace sv
