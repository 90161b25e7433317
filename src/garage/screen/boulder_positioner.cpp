/*
 * Places the boulder container on one of two marks, at once or with a tween. A request waits a
 * frame in a routine, so several can be pending together; a shared counter lets just the newest of
 * them act.
 */
#include "garage/screen/boulder_positioner.h"

#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

SV_COMPONENT(BoulderPositioner);

void BoulderPositioner::Describe(Fields& fields) {
  fields("boulderContainer", _boulderContainer);
  fields("centered", _centered);
  fields("up", _up);
  fields("expectedHorizontalSpace", _expectedHorizontalSpace);
}

void BoulderPositioner::SetPosition(Position pos, bool animate) {
  if (!node().activeInHierarchy()) return;
  // The counter goes up before the routine starts, and the routine keeps its own number. Of two
  // calls in one frame, numbered 4 and 5, the first wakes to find 5 and ends without moving
  // anything.
  StartRoutine(PlaceNextFrame(pos, animate, ++_requests));
}

Routine BoulderPositioner::PlaceNextFrame(Position pos, bool animate, int request) {
  co_await NextFrame();
  if (request != _requests) co_return;
  RectTransform* container = _boulderContainer.get();
  RectTransform* target = pos == Position::Up ? _up.get() : _centered.get();
  if (!container || !target) co_return;
  float scale = 1;
  if (pos == Position::Up) {
    const float width = target->size().x;
    // A mark 300 wide where 400 is expected gives a scale of 0.75. The -1 means that no shrinking
    // is needed: the immediate path then sets a scale of 1, while the animated one starts no scale
    // tween.
    scale = _expectedHorizontalSpace > 0 && width < _expectedHorizontalSpace ? width / _expectedHorizontalSpace : -1;
  }
  // The middle of the mark, wherever its pivot lies.
  const Vec2 place = target->transform().ToWorld(target->rect().center());
  Node& moved = container->node();
  if (!animate) {
    moved.transform().SetPosition(place);
    moved.transform().SetLocalScale(scale > 0 ? scale : 1);
    co_return;
  }
  // Tweens of an earlier move would otherwise go on pulling the container towards the old mark.
  Tweens::Kill(moved);
  Tweens::Move(moved, place, DURATION);
  if (scale > 0) Tweens::Scale(moved, scale, DURATION);
}

}  // namespace sv
