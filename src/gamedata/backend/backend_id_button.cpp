/*
 * Puts the player's id on the clipboard, or an empty text while there is no loader or id, and
 * fades a notice in and out.
 */
#include "gamedata/backend/backend_id_button.h"

#include "engine/animation/tween.h"
#include "engine/device/device.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "gamedata/backend/backend_loader.h"

namespace sv {

SV_COMPONENT(BackendIDButton);

void BackendIDButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("copiedToClipboardGroup", copiedToClipboardGroup);
}

void BackendIDButton::OnClick() {
  BaseButton::OnClick();
  const BackendLoader* backend = BackendLoader::instance();
  Device::SetClipboard(backend ? backend->backendID().value_or("") : "");
  if (!copiedToClipboardGroup) return;
  CanvasGroup& notice = *copiedToClipboardGroup;
  notice.node().SetActive(true);
  // Ends the fades of an earlier click, whose completion would otherwise hide the notice this
  // click shows.
  Tweens::Kill(notice);
  notice.SetAlpha(0);
  UiTweens::Fade(notice, 1, FADE_SECONDS).Unscaled();
  // Runs later, so it holds a `Ref` and checks that the group still exists.
  UiTweens::Fade(notice, 0, FADE_SECONDS).SetDelay(SHOWN_SECONDS).Unscaled().OnComplete([group = Ref(&notice)] {
    if (group) group->node().SetActive(false);
  });
}

}  // namespace sv
