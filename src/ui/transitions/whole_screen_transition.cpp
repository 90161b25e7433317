#include "ui/transitions/whole_screen_transition.h"

#include "engine/prelude.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

SV_COMPONENT(WholeScreenTransition);

void WholeScreenTransition::Describe(Fields& fields) {
  fields("blocker", blocker);
  fields("root", root);
  fields("offset", offset);
  fields("duration", duration);
  fields("loadingText", loadingText);
}

bool WholeScreenTransition::isBlocking() const { return blocker->enabled(); }

float WholeScreenTransition::offScreenX() const { return Ref(Canvas::Of(node()))->rectTransform().width() + offset; }

void WholeScreenTransition::PlacePanel(float x) {
  // A slide that is still on its way out would take the panel and the blocker with it.
  StopAllRoutines();
  Tweens::Kill(*root);
  root->SetActive(true);
  root->transform().SetAnchoredPosition({x, 0});
}

void WholeScreenTransition::Block(bool showLoadingText) {
  blocker->SetEnabled(true);
  loadingText->SetActive(showLoadingText);
  PlacePanel(0);
}

void WholeScreenTransition::Disable() { root->SetActive(false); }

void WholeScreenTransition::PlayBlockAnimation(std::function<void()> toCallOnComplete) {
  blocker->SetEnabled(true);
  EventBlockStart.Raise();
  PlacePanel(offScreenX());
  UiTweens::AnchoredMove(*root, Vec2(0), duration).OnComplete([toCallOnComplete = std::move(toCallOnComplete)] {
    // What the graphics driver still has to build for the art is best built while nothing can be seen.
    Rendering::RequestWarmUp();
    if (toCallOnComplete) toCallOnComplete();
  });
}

void WholeScreenTransition::PlayUnblockAnimation(std::function<void()> toCallOnComplete) {
  StartRoutine(Unblock(std::move(toCallOnComplete)));
}

Routine WholeScreenTransition::Unblock(std::function<void()> toCallOnComplete) {
  co_await NextFrame();
  root->SetActive(true);
  const auto finish = [this, toCallOnComplete] {
    root->SetActive(false);
    if (toCallOnComplete) toCallOnComplete();
    blocker->SetEnabled(false);
    EventUnblockComplete.Raise();
  };
  UiTweens::AnchoredMove(*root, {-offScreenX(), 0}, duration).Unscaled().OnComplete(finish, this);
}

}  // namespace sv
