#pragma once

#include "engine/scene/component.h"

namespace sv {

class TextBlock;

/// Names the rival of a race, from the name tag of the level around it; on a sign in the level, or on the screen.
class RaceText : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  Ref<TextBlock> zombieNameDisplay;
};

}  // namespace sv
