#pragma once

#include <array>

#include "engine/ui/layout/layout.h"

namespace sv {

/// Places its node's active children, anchoring them to its top left corner. A child is only put back when its place
/// changes, so an animation may move it meanwhile.
class LayoutGroup : public Layout {
 public:
  void Describe(Fields& fields) override;

  Insets padding;
  /// Where the children gather when there is room to spare.
  Anchor align;

 protected:
  friend class SizeFitter;

  struct Member {
    RectTransform* rect;
    float flexible = 0;
    float minLength = 0;
  };

  /// The room that the members and the padding need along an axis.
  virtual float PreferredLength(int axis) const = 0;
  void Prepare() override;
  void Forget() override;

  /// The room inside the padding.
  float InnerLength(int axis) const { return rectTransform().size()[axis] - padding.total()[axis]; }
  /// Where something this long starts when it is aligned. Like `Place`, it counts from the left or top edge.
  float AlignedStart(int axis, float length) const;
  void Place(size_t member, int axis, float start, float length);

  /// Only good while the layout is being settled.
  std::vector<Member> members;

 private:
  struct Slot {
    ObjectId occupant;
    float start = 0;
    float length = 0;

    bool operator==(const Slot&) const = default;
  };

  std::array<std::vector<Slot>, 2> slots;
};

}  // namespace sv
