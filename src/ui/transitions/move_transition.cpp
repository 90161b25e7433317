/*
 * Slides an element between its resting anchored position and places given in screen sizes. The
 * resting position is noted once and kept, while the displaced ones are computed at each call from
 * the current display size. Both play calls set the starting pose first, then tween the anchored
 * position through the base class.
 */
#include "ui/transitions/move_transition.h"

#include "engine/device/display.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

SV_COMPONENT(MoveTransition);

void MoveTransition::Describe(Fields& fields) {
  ObjectTransition::Describe(fields);
  fields("viewportStartPositionOffset", _viewportStartPositionOffset);
  fields("startOffsetAngle", _startOffsetAngle);
  fields("viewportExitPositionOffset", _viewportExitPositionOffset);
  fields("exitOffsetAngle", _exitOffsetAngle);
}

// An inactive element has not been laid out yet.
bool MoveTransition::Measure() {
  // False leaves the base uninitialized, so the next call measures again; until a position is
  // noted, `restingPosition` reads the current one.
  if (!node().activeInHierarchy()) return false;
  // Keeps a position that `JumpTo` has already noted, as `restingPosition` prefers it to the
  // current one.
  _initialPosition = restingPosition();
  return true;
}

// Turns a share of the screen into an anchored position. With offset (0, -1) and angle 0 on a 1000
// by 2000 display, `way` starts as (0, -2000). Each conversion subtracts the converted origin, so
// that only the displacement remains and the position of canvas or parent does not leak in.
Vec2 MoveTransition::Displaced(Vec2 viewportOffset, float angle) const {
  Vec2 way = Rotated(viewportOffset * Display::size(), angle);
  if (const Canvas* canvas = Canvas::Of(node())) way = canvas->ScreenToWorld(way) - canvas->ScreenToWorld(Vec2(0));
  if (const Node* parent = node().parent())
    way = parent->transform().ToLocal(way) - parent->transform().ToLocal(Vec2(0));
  return restingPosition() + way;
}

void MoveTransition::JumpTo(Vec2 position) {
  // Even one that could not be measured must not forget where it came from.
  _initialPosition = restingPosition();
  transform().SetAnchoredPosition(position);
}

void MoveTransition::SetTransformShown() {
  Initialize();
  JumpTo(restingPosition());
}

void MoveTransition::SetTransformHidden() {
  Initialize();
  JumpTo(Displaced(_viewportStartPositionOffset, _startOffsetAngle));
}

void MoveTransition::PlayShowAnimation(Callback onAnimationComplete) {
  ObjectTransition::PlayShowAnimation(std::move(onAnimationComplete));
  SetTransformHidden();
  RunShow(UiTweens::AnchoredMove(node(), restingPosition(), showDuration));
}

void MoveTransition::PlayHideAnimation(Callback onAnimationComplete) {
  ObjectTransition::PlayHideAnimation(std::move(onAnimationComplete));
  SetTransformShown();
  RunHide(UiTweens::AnchoredMove(node(), Displaced(_viewportExitPositionOffset, _exitOffsetAngle), hideDuration));
}

}  // namespace sv
