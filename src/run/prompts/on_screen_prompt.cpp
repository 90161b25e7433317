/*
 * Scales the prompt line in and out on unscaled time and hides it after a real-time delay. `Show`
 * and `Hide` may interrupt each other, so both stop the pending timer and kill the running tween
 * before they start their own.
 */
#include "run/prompts/on_screen_prompt.h"

#include "core/helpers/deferred_calls.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "run/display/in_game_screen.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

OnScreenPrompt* RunPrompt() {
  const Ref<UIController> ui = UIController::instance();
  const Ref<InGameScreen> screen = ui ? ui->screenInGame() : nullptr;
  return screen && screen->onScreenPrompt ? screen->onScreenPrompt.get() : nullptr;
}

}  // namespace

SV_COMPONENT(OnScreenPrompt);

void OnScreenPrompt::Describe(Fields& fields) { fields("promptText", promptText); }

void OnScreenPrompt::Show(const std::string& text, float duration) {
  if (promptText) promptText->SetText(text);
  _showCoroutine.Stop();
  _isShowing = true;
  _isHiding = false;
  node().SetActive(true);
  // A pop-out still running would otherwise reach its end and switch the node off under the new
  // text.
  Tweens::Kill(node());
  transform().SetLocalScale(0);
  Tweens::Scale(node(), 1, POP_SECONDS).SetEase(Ease::OutBack).Unscaled().OnComplete([this, duration] {
    _isShowing = false;
    // The timer starts after the pop-in, so a duration of 5 begins the pop-out 5.5 seconds after
    // the call. At 0 or below the line stays until `Hide`.
    if (duration > 0) StartTimer(duration);
  });
}

void OnScreenPrompt::StartTimer(float duration) {
  _showCoroutine = CallInSecondsRealtime(*this, duration, [this] { Hide(); });
}

void OnScreenPrompt::Hide() {
  if (!node().activeSelf()) return;
  _showCoroutine.Stop();
  _isShowing = false;
  _isHiding = true;
  Tweens::Kill(node());
  Tweens::Scale(node(), 0, POP_SECONDS).SetEase(Ease::InQuad).Unscaled().OnComplete([this] {
    node().SetActive(false);
    _isHiding = false;
  });
}

void OnScreenPrompt::ShowText(const std::string& text, float delay) {
  if (OnScreenPrompt* prompt = RunPrompt()) prompt->Show(text, delay);
}

void OnScreenPrompt::HideText() {
  if (OnScreenPrompt* prompt = RunPrompt()) prompt->Hide();
}

}  // namespace sv
