#pragma once

#include "engine/scene/component.h"

namespace sv {

class Zombie;

/// On a body part: the zombie that owns it.
class ParentReference : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Zombie> parentZombie;
};

}  // namespace sv
