/*
 * Runs a toast as one routine that shows the node transparent, fades it in, waits, fades it out
 * and deactivates it. After each wait it checks that the toast still exists before touching a
 * member.
 */
#include "ui/animators/toast_text.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

SV_COMPONENT(ToastText);

void ToastText::Describe(Fields& fields) {
  fields("group", group);
  fields("text", text);
  fields("tweenDuration", tweenDuration);
}

Routine ToastText::Show(std::string message, float duration) {
  // The host may outlive the toast.
  const Ref<ToastText> self = this;
  text->SetText(message);
  group->SetAlpha(0);
  node().SetActive(true);
  co_await NextFrame();
  if (!self) co_return;
  UiTweens::Fade(*group, 1, tweenDuration);
  // Covers the fade-in too: a duration of 2 with fades of 0.3 waits 2.3 seconds.
  co_await Seconds(duration + tweenDuration);
  if (!self) co_return;
  UiTweens::Fade(*group, 0, tweenDuration);
  co_await Seconds(tweenDuration);
  if (self) node().SetActive(false);
}

}  // namespace sv
