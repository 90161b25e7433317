#pragma once

#include "engine/render/renderer.h"

namespace sv {

/// Sorts the renderers on its node and below it among themselves, and then as one thing among all others, so that one
/// zombie's arm never comes between another's head and body.
///
/// It keeps the rectangle around its members until one of them moves or changes, so that a group out of view costs
/// one test however many members it has.
class SortingGroup : public Renderer {
 public:
  SortingGroup() : Renderer(Role::Group) {}

  void Draw(DrawList& list) override;
  bool MayShowIn(const Rect& area) override;
  std::optional<Rect> WorldBounds() override;

 private:
  void OnMembersChanged() override;

  bool isKnown = false;
  /// None while a member cannot tell its own.
  std::optional<Rect> known;
};

}  // namespace sv
