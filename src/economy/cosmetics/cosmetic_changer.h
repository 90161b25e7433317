#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Dresses something in the equipped cosmetics, from its start and whenever they change, even while inactive.
class CosmeticChanger : public Component {
 public:
  void Start() override;

 protected:
  static void DestroyAllChildren(Node& parent);

  virtual void LoadCosmetics() {}
};

}  // namespace sv
