#pragma once

#include <optional>

#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace sv {

enum class ScrollAxis { Horizontal, Vertical };

/// Lets a finger or the wheel move `content` within its parent, the viewport, which usually has a `Clip`. The content
/// glides on after a flick and springs back from beyond its ends; if it is the shorter of the two, it rests where its
/// pivot says. All on unscaled time. While disabled, it leaves the content wherever code puts it.
///
/// A child that takes drags for itself may pass them on by calling the three drag operations.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
 public:
  /// It follows whatever the game did to the content in this frame.
  static constexpr int ORDER = -ENGINE_ORDER;

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  RectTransform& content() const { return *_content; }
  RectTransform& viewport() const { return RectTransform::Ensure(*_content->node().parent()); }
  bool isHorizontal() const { return _axis == ScrollAxis::Horizontal; }

  /// Sideways, 0 shows the content's left end and 1 its right; upright, 0 shows its bottom and 1 its top.
  float normalizedPosition() const;
  /// Settles the layout first, so that it may follow the filling of the list at once.
  void SetNormalizedPosition(float position);

  /// Of the content, in design pixels a second, to the right or upwards.
  float velocity() const { return speed; }
  void SetVelocity(float velocity) { speed = velocity; }
  void StopMovement() { speed = 0; }

 private:
  struct Grip {
    int fingerId;
    /// From the finger to the content's position.
    float reach;
    float lastOffset;
  };

  /// The ends of the content's travel, as values of `offset`.
  struct Travel {
    float min, max;
  };

  int axis() const { return isHorizontal() ? 0 : 1; }
  float offset() const { return _content->anchoredPosition()[axis()]; }
  void SetOffset(float offset);
  Travel travel() const;
  float FingerAt(const PointerEvent& event) const { return viewport().ScreenToLocal(event.position)[axis()]; }
  void TrackSpeed(float seconds);
  void Glide(float seconds);
  void ShowThumb();

  Ref<RectTransform> _content;
  ScrollAxis _axis = ScrollAxis::Vertical;
  /// Whether it can be pulled past its ends.
  bool _elastic = true;
  /// Optional: stretched over the share of its parent that is in view, and hidden while everything is.
  Ref<RectTransform> _thumb;
  std::optional<Grip> grip;
  float speed = 0;
};

}  // namespace sv
