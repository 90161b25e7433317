/*
 * Plays the versus card in two steps: `PrepareAnimation` remembers where the heads rest and puts
 * the parts into their starting pose, and `PlayAnimation` runs a coroutine that brings them in.
 * The remembered positions link the two, so preparation has to come first; without it the heads
 * would settle at (0, 0). The waits in the coroutine follow the tween lengths, so a changed
 * duration shifts the later steps.
 */
#include "run/prompts/race_objective_prompt.h"

#include <numbers>

#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/text/world_label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"

namespace sv {
namespace {

constexpr float HEADS_APART = 300;
constexpr float SLAM_SECONDS = 0.3f;
constexpr float SHAKE_SECONDS = 0.6f;
constexpr float SHAKE_DEGREES = 45;
constexpr int SHAKE_VIBRATO = 10;
constexpr float POP_SECONDS = 0.25f;

}  // namespace

SV_COMPONENT(RaceObjectivePrompt);

void RaceObjectivePrompt::Describe(Fields& fields) {
  fields("playerHead", playerHead);
  fields("zombieHead", zombieHead);
  fields("vText", vText);
  fields("sText", sText);
  fields("sparkParticles", sparkParticles);
  fields("playerCenterX", playerCenterX);
  fields("zombieCenterX", zombieCenterX);
  fields("challengeText", challengeText);
  fields("winText", winText);
  fields("explodeText", explodeText);
}

void RaceObjectivePrompt::Validate() {
  // The sparks are left out of the test because the animation can do without them.
  if (!playerHead || !zombieHead || !vText || !sText || !challengeText || !winText || !explodeText) {
    throw std::runtime_error("the card needs both heads, V and S, its three lines and its caption");
  }
}

void RaceObjectivePrompt::PrepareAnimation() {
  // The resting positions are read before the heads are moved, so this has to be called while they
  // are at rest. A player head resting at x -200 starts at -500, and a zombie head resting at 200
  // starts at 500.
  targetPlayerPosition = playerHead->anchoredPosition();
  targetZombiePosition = zombieHead->anchoredPosition();
  playerHead->SetAnchoredPosition(targetPlayerPosition - Vec2(HEADS_APART, 0));
  zombieHead->SetAnchoredPosition(targetZombiePosition + Vec2(HEADS_APART, 0));
  // Full width but no height: the heads unfold upwards while they rush together.
  for (RectTransform* head : {playerHead.get(), zombieHead.get()}) head->transform().SetLocalScale(Vec2(1, 0));
  for (RectTransform* part : {&challengeText->rectTransform(), winText.get(), vText.get(), sText.get()}) {
    part->transform().SetLocalScale(0);
  }
  const LevelController* levels = LevelController::instance();
  const LevelManager* level = levels ? levels->currentLevelManager.get() : nullptr;
  if (!level || !level->enemyTag) Log::Warning("[RaceObjectivePrompt] The race has no rival's name tag");
  const std::string rival = level && level->enemyTag ? level->enemyTag->text() : "";
  challengeText->SetText(rival + " challenges you to a RACE!");
}

void RaceObjectivePrompt::PlayAnimation() { StartRoutine(AnimationImpl()); }

Routine RaceObjectivePrompt::AnimationImpl() {
  Node& caption = explodeText->node();
  caption.transform().SetLocalRotation(-15);
  // Both loops run without end. A scale pass takes 0.1875 seconds, half of a 0.375-second swing,
  // so the caption shrinks and grows back once per swing.
  Tweens::Rotate(caption, 15, 0.375f).SetEase(Ease::InOutCirc).SetLoops(Tweener::FOREVER, Loop::Yoyo);
  caption.transform().SetLocalScale(1.2f);
  Tweens::Scale(caption, 1, 0.1875f).SetEase(Ease::OutCirc).SetLoops(Tweener::FOREVER, Loop::Yoyo);
  UiTweens::AnchoredMove(playerHead->node(), Vec2(playerCenterX, 0), SLAM_SECONDS).SetEase(Ease::InCirc);
  UiTweens::AnchoredMove(zombieHead->node(), Vec2(zombieCenterX, 0), SLAM_SECONDS).SetEase(Ease::InCirc);
  for (RectTransform* head : {playerHead.get(), zombieHead.get()}) {
    Tweens::Scale(head->node(), 1, SLAM_SECONDS).SetEase(Ease::InCirc);
  }
  // Waits out the slam, since the moves below drive the same positions.
  co_await Seconds(SLAM_SECONDS);

  Shake(*playerHead);
  Shake(*zombieHead);
  // The heads spring back to rest in 0.05 seconds while the shake goes on; it only turns them, so
  // the two do not clash.
  UiTweens::AnchoredMove(playerHead->node(), targetPlayerPosition, 0.05f).SetEase(Ease::InQuad);
  UiTweens::AnchoredMove(zombieHead->node(), targetZombiePosition, 0.05f).SetEase(Ease::InQuad);
  for (RectTransform* letter : {vText.get(), sText.get()}) {
    Tweens::Scale(letter->node(), 1, POP_SECONDS).SetEase(Ease::OutBack);
  }
  if (sparkParticles) sparkParticles->Play();
  co_await Seconds(POP_SECONDS);

  // This line starts 0.55 seconds into the animation and the next at 0.65, so they overlap and the
  // last is in place at 0.9.
  Tweens::Scale(challengeText->node(), 1, POP_SECONDS);
  co_await Seconds(0.1f);
  Tweens::Scale(winText->node(), 1, POP_SECONDS);
}

// A turn back and forth that dies away, from a random start.
void RaceObjectivePrompt::Shake(RectTransform& head) {
  const float phase = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  Node& node = head.node();
  Tweens::Custom(node, SHAKE_SECONDS, [&node, phase]() -> std::function<void(float)> {
    return [&node, phase](float t) {
      // Over the tween the sine makes 10 * 0.6 = 6 full turns. The factor `1 - t` shrinks the
      // swing from at most 45 degrees to 22.5 halfway and 0 at the end, which leaves the head
      // upright whatever the phase.
      const float swing = std::sin(phase + 2 * std::numbers::pi_v<float> * SHAKE_VIBRATO * SHAKE_SECONDS * t);
      node.transform().SetLocalRotation(SHAKE_DEGREES * (1 - t) * swing);
    };
  }).SetEase(Ease::Linear);
}

}  // namespace sv
