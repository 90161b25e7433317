#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

class SpriteRenderer;

/// A drop-off site on the hill: its crates show delivered once the player has reached its level.
class CargoDrop : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void Start() override;

  void SetDropped();
  Routine PlayDropCargoAnimation();

  std::vector<Ref<SpriteRenderer>> boxes, emoji;
  Sprite droppedSprite;
  std::vector<Sprite> emojiSprites;
  bool isDropped = false;
};

}  // namespace sv
