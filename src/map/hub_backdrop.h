#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

class ParallaxLayer;

/// The distance behind the hub's hill: layers that take the pictures of the area in focus as the sky does.
class HubBackdrop : public Component {
 public:
  struct Area {
    void Describe(Fields& fields);
    /// One a layer, in the order of `layers`.
    std::vector<Sprite> sprites;
  };

  void Describe(Fields& fields) override;
  void Validate() override;
  void Start() override;
  void OnDestroy() override;

  void ShowArea(int hillIndex);

 private:
  void OnFocus(int levelIndex);

  std::vector<Ref<ParallaxLayer>> layers;
  std::vector<Area> areas;
  int _shownArea = -1;
};

}  // namespace sv
