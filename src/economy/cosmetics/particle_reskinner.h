#pragma once

#include "economy/cosmetics/cosmetic_changer.h"

namespace sv {

class Image;

/// Shows the equipped trail: the real thing under `particleParent`, or its colour on `imageTrail`. With an image, its
/// own node is off while there is no colour to show.
class ParticleReskinner : public CosmeticChanger {
 public:
  void Describe(Fields& fields) override;

 private:
  void LoadCosmetics() override;
  void TintImage(const Node* trail);
  void Attach(const Node* trail);

  Ref<Image> _imageTrail;
  std::vector<Ref<Image>> _particlePreviews;
  Ref<Node> _particleParent;
};

}  // namespace sv
