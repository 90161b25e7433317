/*
 * Slides two bars across the canvas in opposite directions: Show brings them from outside to their
 * rest places, and Hide carries them on out the other side. The tweens run on unscaled time, so a
 * slowed game does not slow them.
 */
#include "run/display/black_bars.h"

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace sv {
namespace {

BlackBars* bars = nullptr;

}  // namespace

SV_COMPONENT(BlackBars);

BlackBars* BlackBars::instance() { return bars; }

void BlackBars::Describe(Fields& fields) {
  fields("top", top);
  fields("bottom", bottom);
  fields("slideDuration", slideDuration);
}

void BlackBars::OnCreate() { bars = this; }

void BlackBars::OnDestroy() {
  // Only the current holder clears the pointer, so a late destroy of an older instance leaves a
  // newer one in place.
  if (bars == this) bars = nullptr;
}

void BlackBars::Start() {
  if (!_hasRestPositions) {
    if (top) _topAnchoredPosition = top->anchoredPosition();
    if (bottom) _bottomAnchoredPosition = bottom->anchoredPosition();
    _hasRestPositions = true;
  }
  node().SetActive(false);
}

float BlackBars::CanvasWidth() const {
  const Canvas* canvas = node().GetComponentInParent<Canvas>();
  const RectTransform* rect = canvas ? RectTransform::Of(canvas->node()) : nullptr;
  return rect ? rect->width() : 1300;
}

void BlackBars::Show() {
  if (!top || !bottom) return;
  // Show can come before Start, and the rest places must be read before the bars are moved below.
  if (!_hasRestPositions) {
    _topAnchoredPosition = top->anchoredPosition();
    _bottomAnchoredPosition = bottom->anchoredPosition();
    _hasRestPositions = true;
  }
  node().SetActive(true);
  const float width = CanvasWidth();
  top->SetAnchoredPosition(_topAnchoredPosition + Vec2(width, 0));
  bottom->SetAnchoredPosition(_bottomAnchoredPosition - Vec2(width, 0));
  // Ends a slide still under way, so that two tweens do not pull at one bar.
  Tweens::Kill(top->node());
  Tweens::Kill(bottom->node());
  UiTweens::AnchoredMove(top->node(), _topAnchoredPosition, slideDuration).Unscaled();
  UiTweens::AnchoredMove(bottom->node(), _bottomAnchoredPosition, slideDuration).Unscaled();
}

void BlackBars::Hide() {
  if (!top || !bottom) return;
  const float width = CanvasWidth();
  Tweens::Kill(top->node());
  Tweens::Kill(bottom->node());
  // With a width of 1300 the top bar came in from +1300 and leaves to -1300; the bottom bar does
  // the reverse.
  UiTweens::AnchoredMove(top->node(), _topAnchoredPosition - Vec2(width, 0), slideDuration).Unscaled();
  UiTweens::AnchoredMove(bottom->node(), _bottomAnchoredPosition + Vec2(width, 0), slideDuration)
      .Unscaled()
      .OnComplete([this] { node().SetActive(false); }, this);
}

}  // namespace sv
