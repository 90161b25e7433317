#pragma once

#include "engine/render/renderer.h"

namespace sv {

/// Sorts the renderers on its node and below it among themselves, and then as one thing among all others, so that one
/// zombie's arm never comes between another's head and body.
class SortingGroup : public Renderer {
 public:
  SortingGroup() : Renderer(Role::Group) {}

  void Draw(DrawList& list) override;
};

}  // namespace sv
