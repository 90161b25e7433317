/*
 * Moves the content along one axis through its anchored position: under a finger, by the wheel or
 * by its own speed. `OnBeginDrag` takes a grip, `OnDrag` places the content by it and `OnEndDrag`
 * lets go. `LateUpdate` measures the speed while there is a grip, and `Glide` spends it
 * afterwards. The ends come from `travel`, worked out afresh at each use, so they follow changes
 * in the size of the content or viewport.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/ui/layout/layout.h"

namespace sv {
namespace {

/// Rates of exponential decay, per second.
constexpr float GLIDE_DECAY = 2;
constexpr float OVERSHOOT_DECAY = 30;
constexpr float SPRING_RATE = 14;
constexpr float SPEED_SMOOTHING = 20;

constexpr float REST_SPEED = 5;
constexpr float REST_DISTANCE = 0.1f;
constexpr float WHEEL_STEP = 70;
/// How much of a finger's movement the content follows, just past its end.
constexpr float RUBBER_GIVE = 0.55f;

/// Gives ever less, and never as much as `limit`.
float Rubber(float pull, float limit) {
  // With a limit of 400, a pull of 100 gives 55 / 1.1375, or about 48.
  return limit > 0 ? pull * RUBBER_GIVE / (1 + std::abs(pull) * RUBBER_GIVE / limit) : 0;
}

bool IsFingerDown(int fingerId) {
  return std::ranges::any_of(Input::touches(),
                             [&](const Touch& touch) { return touch.fingerId == fingerId && touch.isDown(); });
}

}  // namespace

SV_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
  fields("content", _content);
  fields("axis", _axis);
  fields("elastic", _elastic);
  fields("thumb", _thumb);
}

void ScrollView::Validate() {
  if (!_content || !_content->node().parent()) throw ContentError("a scroll view needs content within a viewport");
}

void ScrollView::OnDisable() {
  grip.reset();
  speed = 0;
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = _content->anchoredPosition();
  position[axis()] = offset;
  _content->SetAnchoredPosition(position);
}

// At `max` the low edges of content and viewport meet, at `min` the high ones: content of 1000 in
// a view of 600 has ends 400 apart. Shorter content has a single place. With an excess of -200 and
// a pivot of 1 it rests 200 above the low edge, so the high edges meet.
ScrollView::Travel ScrollView::travel() const {
  const int a = axis();
  const Rect& view = viewport().rect();
  const Transform& place = _content->transform();
  const float excess = _content->size()[a] * place.localScale()[a] - view.size()[a];
  const float lowEdge = place.localPosition()[a] + _content->rect().min[a] * place.localScale()[a];
  const float lowEdgesMeet = offset() + view.min[a] - lowEdge;
  if (excess > 0) return {lowEdgesMeet - excess, lowEdgesMeet};
  const float rest = lowEdgesMeet - excess * _content->pivot()[a];
  return {rest, rest};
}

float ScrollView::normalizedPosition() const {
  const Travel ends = travel();
  return InverseLerp(ends.max, ends.min, offset());
}

void ScrollView::SetNormalizedPosition(float position) {
  Layout::RebuildNow(node());
  const Travel ends = travel();
  // NaN, such as 0 / 0 gives, would otherwise end up in the content's position.
  SetOffset(Lerp(ends.max, ends.min, std::isnan(position) ? 0 : position));
  speed = 0;
}

void ScrollView::OnDragPossible(const PointerEvent&) {
  // A touch halts a glide before it is known to be a drag, unless another finger already holds the
  // content.
  if (!grip) speed = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!isActiveAndEnabled()) return;
  // With the content at 30 and the finger at 100, `reach` is -70, so a finger at 120 asks for 50.
  // A later finger takes the grip over, and drags of the earlier one are then ignored.
  grip = {event.fingerId, offset() - FingerAt(event), offset()};
  speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grip || grip->fingerId != event.fingerId) return;
  const Travel ends = travel();
  const float wanted = FingerAt(event) + grip->reach;
  const float allowed = Clamp(wanted, ends.min, ends.max);
  SetOffset(allowed + (_elastic ? Rubber(wanted - allowed, viewport().size()[axis()]) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (grip && grip->fingerId == event.fingerId) grip.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  const Travel ends = travel();
  // Most wheels only turn upright, so that moves a sideways list too.
  const float notches = isHorizontal() ? event.delta.y - event.delta.x : -event.delta.y;
  // Clamped without any rubber, so the wheel never pulls past an end.
  SetOffset(Clamp(offset() + notches * WHEEL_STEP, ends.min, ends.max));
  speed = 0;
}

void ScrollView::LateUpdate() {
  // A child that was passing a drag on may be gone before it could end it.
  if (grip && !IsFingerDown(grip->fingerId)) grip.reset();
  const float seconds = Time::unscaledDeltaTime();
  // At 0 seconds, as in a first or repeated frame, `TrackSpeed` would divide by zero.
  if (seconds > 0) grip ? TrackSpeed(seconds) : Glide(seconds);
  ShowThumb();
}

void ScrollView::TrackSpeed(float seconds) {
  const float moved = offset() - std::exchange(grip->lastOffset, offset());
  // Weighted by time, not by frame: at 60 frames a second the old speed keeps about 72%.
  speed = Lerp(moved / seconds, speed, std::exp(-SPEED_SMOOTHING * seconds));
}

void ScrollView::Glide(float seconds) {
  const Travel ends = travel();
  const float next = offset() + speed * seconds;
  const float allowed = Clamp(next, ends.min, ends.max);
  speed *= std::exp(-(next == allowed ? GLIDE_DECAY : OVERSHOOT_DECAY) * seconds);
  if (std::abs(speed) < REST_SPEED) speed = 0;
  // At 60 frames a second an overshoot of 50 shrinks to about 40 in one frame. Once it is within
  // `REST_DISTANCE`, the content lands exactly on its end.
  const float overshoot = _elastic ? (next - allowed) * std::exp(-SPRING_RATE * seconds) : 0;
  if (std::abs(overshoot) > REST_DISTANCE) {
    SetOffset(allowed + overshoot);
  } else if (!Approximately(allowed, offset())) {
    SetOffset(allowed);
  }
}

void ScrollView::ShowThumb() {
  if (!_thumb) return;
  const Travel ends = travel();
  const float view = viewport().size()[axis()];
  _thumb->node().SetActive(ends.max > ends.min);
  if (ends.max <= ends.min) return;
  // With a view of 600 and a travel of 400 the share is 0.6, and halfway along the thumb spans 0.2
  // to 0.8.
  const float share = view / (view + ends.max - ends.min);
  Anchor anchor = Anchor::Fill();
  anchor.min[axis()] = normalizedPosition() * (1 - share);
  anchor.max[axis()] = anchor.min[axis()] + share;
  _thumb->SetAnchor(anchor);
}

}  // namespace sv
