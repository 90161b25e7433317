#include "ui/widgets/tab_scroller.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"

namespace sv {

SV_COMPONENT(TabScroller);

namespace {

/// Room left beside the target, in world units.
constexpr float LEAD = 2.3f;

}  // namespace

void TabScroller::Describe(Fields& fields) {
  fields("contentObject", contentObject);
  fields("scroller", scroller);
  fields("lerpSpeed", lerpSpeed);
}

void TabScroller::SnapTo(const Node& target) {
  Layout::UpdateAll();
  const Transform& view = scroller->transform();
  targetPos =
      view.ToLocal(contentObject->transform().position()) - view.ToLocal(target.transform().position() - Vec2(LEAD, 0));
  lerping = true;
}

void TabScroller::FixedUpdate() {
  if (!lerping) return;
  scroller->StopMovement();
  Transform& content = contentObject->transform();
  content.SetAnchoredPosition(Lerp(content.anchoredPosition(), targetPos, Time::deltaTime() * lerpSpeed));
  // Not every frame has a step, so the moment of the press itself can be missed.
  if (Input::IsMouseHeld(0)) lerping = false;
}

}  // namespace sv
