#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/layout/layout.h"

namespace sv {

class Graphic;
class LayoutGroup;

enum class FitAxes { Width, Height, Both };

/// Sizes its node to what it holds: the children of its row, column or grid, or else its label or image.
class SizeFitter : public Layout {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Measure(int axis) override;

 private:
  float ContentLength(int axis) const;
  /// What it sizes the node to, as `GetComponent` finds them.
  std::pair<LayoutGroup*, Graphic*> Contents() const;

  FitAxes _fit = FitAxes::Both;
  Vec2 _min{0};
  Vec2 _max{UNLIMITED};
  /// The node's components, each with its type, when `Contents` last looked, and what it found: the same objects of
  /// the same types give the same answer.
  mutable std::vector<std::pair<const Component*, const std::type_info*>> seenComponents;
  mutable std::pair<LayoutGroup*, Graphic*> seenContents{nullptr, nullptr};
};

}  // namespace sv
