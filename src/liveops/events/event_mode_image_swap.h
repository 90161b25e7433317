#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

class Image;

/// Gives the image on its node one picture in the main game and another in an event, chosen once, at start: a screen
/// that outlives a change of mode keeps what it had.
class EventModeImageSwap : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;

  void Swap();

  Sprite normalSprite;
  Sprite eventSprite;

 private:
  Ref<Image> _image;
};

}  // namespace sv
