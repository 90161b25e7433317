/*
 * Picks the banner's texts from the current level's goal, places the banner, and slides it with
 * one tween sequence. Enabling the node drives it all: texts and starting position come first,
 * then the slide starts at once or, while the whole-screen cover is blocking, on the cover's
 * unblock event. The sequence ends by switching the node off, which makes the next enabling a
 * fresh showing.
 */
#include "run/prompts/objective_prompt.h"

#include "core/controllers/state_controller.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "run/course/level_chest.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/prompts/race_objective_prompt.h"
#include "ui/transitions/whole_screen_transition.h"

namespace sv {
namespace {

const LevelManager* CurrentLevel() {
  const LevelController* levels = LevelController::instance();
  return levels && levels->currentLevelManager ? levels->currentLevelManager.get() : nullptr;
}

WholeScreenTransition* Cover() {
  StateController* state = StateController::instance();
  return state && state->wholeScreenTransition ? state->wholeScreenTransition.get() : nullptr;
}

// One uncollected chest is enough, and inactive ones count too. A level without chests gives
// false.
bool HasChestToFind(const LevelManager& level) {
  for (const LevelChest* chest : level.node().GetComponentsInChildren<LevelChest>(Include::Inactive)) {
    if (!chest->IsAlreadyCollected()) return true;
  }
  return false;
}

}  // namespace

SV_COMPONENT(ObjectivePrompt);

void ObjectivePrompt::Describe(Fields& fields) {
  fields("primaryText", primaryText);
  fields("secondaryText", secondaryText);
  fields("optionalText", optionalText);
  fields("normalPrompt", normalPrompt);
  fields("racePrompt", racePrompt);
  fields("moveDuration", moveDuration);
  fields("holdDuration", holdDuration);
}

void ObjectivePrompt::Validate() {
  if (!primaryText || !secondaryText || !normalPrompt) throw std::runtime_error("the banner needs its body and lines");
}

void ObjectivePrompt::OnCreate() {
  _rectTransform = RectTransform::Of(node());
  // The resting place is read once, before any slide has moved the banner; read on a later
  // enabling, it could be the place off screen. A rest at y -100 under a canvas 1920 high gives a
  // hidden place at y 1820.
  _anchoredPosition = _rectTransform->anchoredPosition();
  const Canvas* canvas = Canvas::Of(node());
  const RectTransform* canvasRect = canvas ? RectTransform::Of(canvas->node()) : nullptr;
  _offsetAnchoredPosition = _anchoredPosition + Vec2(0, canvasRect ? canvasRect->height() : 600);
}

void ObjectivePrompt::OnEnable() {
  if (StateController::IsTutorialActive()) return node().SetActive(false);
  // Runs before the cover is tested, so that an ordinary banner is already out of view when the
  // cover lifts.
  PrepareAnimation();
  WholeScreenTransition* cover = Cover();
  if (!cover || !cover->isBlocking()) return StartAnimation();
  cover->EventUnblockComplete.Subscribe(this, &ObjectivePrompt::OnUnblockComplete);
}

void ObjectivePrompt::OnDisable() {
  if (WholeScreenTransition* cover = Cover()) cover->EventUnblockComplete.Unsubscribe(this);
}

void ObjectivePrompt::OnUnblockComplete() {
  // Dropped first, so that one enabling gives one slide however often the cover lifts later.
  if (WholeScreenTransition* cover = Cover()) cover->EventUnblockComplete.Unsubscribe(this);
  StartAnimation();
}

void ObjectivePrompt::SetPrompt(bool isNormal) {
  if (normalPrompt) normalPrompt->SetActive(isNormal);
  if (racePrompt) racePrompt->node().SetActive(!isNormal);
}

void ObjectivePrompt::PrepareAnimation() {
  const LevelManager* level = CurrentLevel();
  if (!level) {
    Log::Warning("[ObjectivePrompt] No level to name the goal of");
    return node().SetActive(false);
  }
  const auto show = [this](std::string_view primary, const std::string& secondary) {
    primaryText->SetText(primary);
    secondaryText->SetText(secondary);
    SetPrompt(true);
  };
  switch (level->goal) {
    case LevelGoal::Sprint: show("SPRINT", "GOAL: Reach the finish line"); break;
    case LevelGoal::PropertyDamage: show("PROPERTY DAMAGE", "GOAL: Destroy Buildings"); break;
    case LevelGoal::ZombieHunter: show("ZOMBIE HUNTER", fmt::format("GOAL: Squish {} zombies", level->killGoal)); break;
    case LevelGoal::CollectCargo:
      show("CARGO PICKUP", fmt::format("GOAL: Collect {} cargo crates", level->numCargoPickup));
      break;
    // Only swaps the bodies, as the race card writes its own lines.
    case LevelGoal::Race: SetPrompt(false); break;
    default: node().SetActive(false); break;
  }
  if (optionalText) optionalText->SetActive(HasChestToFind(*level));
  if (level->goal == LevelGoal::Race) {
    // The race card starts at the resting place because its heads make the entrance. The first
    // move of the sequence then goes from rest to rest and only takes up time: with the default
    // durations the card stands for 0.5 + 2 seconds before it slides up.
    _rectTransform->SetAnchoredPosition(_anchoredPosition);
    if (racePrompt) racePrompt->PrepareAnimation();
  } else {
    _rectTransform->SetAnchoredPosition(_offsetAnchoredPosition);
  }
}

void ObjectivePrompt::StartAnimation() {
  if (racePrompt && racePrompt->node().activeSelf()) racePrompt->PlayAnimation();
  // A sequence left from an earlier start would compete for the position and switch the node off
  // too early.
  Tweens::Kill(node());
  Tweens::Sequence(node())
      .Append(UiTweens::AnchoredMove(node(), _anchoredPosition, moveDuration).SetEase(Ease::OutBack))
      .AppendInterval(holdDuration)
      .Append(UiTweens::AnchoredMove(node(), _offsetAnchoredPosition, moveDuration).SetEase(Ease::InBack))
      .AppendCallback([this] { node().SetActive(false); });
}

}  // namespace sv
