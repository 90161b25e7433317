/*
 * Turns the value picked up during a run into chest levels and draws the result. AddValue only
 * banks value; Update pushes level and fill to the display, then trades one threshold's worth for
 * one level. The animator flag "levellingup" is shared: Update raises it, and the display's
 * FinishedLevellingUp, an animation event, lowers it. The level is turned into shards by
 * GetNumShardRewards.
 */
#include "economy/chest/run_chest_controller.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"

namespace sv {
namespace {

RunChestController* current = nullptr;

}  // namespace

SV_COMPONENT(RunChestController);
SV_COMPONENT(RunChestDisplay);

RunChestController* RunChestController::instance() { return current; }

int RunChestController::GetNumShardRewards(int level) {
  if (level < 3) return 0;
  // Growth is logarithmic: level 3 gives 7 * ln 9 - 9 = 6.38, so 6, and level 10 gives 14.81, so
  // 15. Level 2 would round to 4, which the check above rules out.
  return static_cast<int>(std::nearbyint(std::max(0.0, 7 * std::log(3.0 * level) - 9)));
}

void RunChestController::Describe(Fields& fields) {
  fields("chestDisplay", chestDisplay);
  fields("levelUpValue", levelUpValue);
  fields("runChestLevelLocVariable", runChestLevelLocVariable);
}

void RunChestController::OnCreate() {
  current = this;
  if (chestDisplay) _chestAnimator = chestDisplay->animator;
}

void RunChestController::OnDestroy() {
  // A newer controller may already have registered itself, and must not be cleared by the old one.
  if (current == this) current = nullptr;
}

void RunChestController::Start() {
  currentValue = 0;
  level = 1;
  const StateController* state = StateController::instance();
  LevelController* levels = LevelController::instance();
  if (state && state->gameState == StateController::State::GameRunning && !StateController::IsTutorialActive() &&
      levels && levels->selectedGameLevel) {
    level = std::max(1, levels->selectedGameLevel->runChestStartingLevel);
  }
  SetLevelVariable();
}

float RunChestController::currentProgress() const {
  const float needed = levelUpValue ? levelUpValue->Value() : 0;
  // The value can exceed the threshold until Update takes it off, hence the clamp.
  return needed > 0 ? Clamp01(currentValue / needed) : 0;
}

void RunChestController::AddValue(float value) {
  if (_chestAnimator && !_chestAnimator->GetBool("levellingup")) _chestAnimator->Trigger("bounce");
  if (chestDisplay && chestDisplay->collectParticle) chestDisplay->collectParticle->Play();
  currentValue += value;
}

void RunChestController::Update() {
  if (chestDisplay) chestDisplay->SetProgress(level, currentProgress());
  const float needed = levelUpValue ? levelUpValue->Value() : 0;
  // A threshold of 0 would level up every frame for ever.
  if (needed <= 0 || currentValue < needed) return;
  // The surplus carries over and one level is gained a frame: with a threshold of 10, 25 leaves
  // 15, then 5 a frame later.
  currentValue -= needed;
  level += 1;
  SetLevelVariable();
  if (_chestAnimator) {
    _chestAnimator->Trigger("levelup");
    _chestAnimator->SetBool("levellingup", true);
    // A bounce still pending from AddValue could otherwise play after the level-up.
    _chestAnimator->ResetTrigger("bounce");
  }
}

void RunChestController::SetLevelVariable() const {
  if (runChestLevelLocVariable) runChestLevelLocVariable->SetValue(std::to_string(level));
}

void RunChestDisplay::Describe(Fields& fields) {
  fields("animator", animator);
  fields("fillMask", fillMask);
  fields("levelText", levelText);
  fields("collectParticle", collectParticle);
  fields("levelVariable", levelVariable);
  fields.Action("FinishedLevellingUp", [this] { FinishedLevellingUp(); });
}

void RunChestDisplay::Start() {
  if (StateController::IsTutorialActive()) node().SetActive(false);
}

void RunChestDisplay::SetProgress(int level, float progress) {
  // _shownLevel starts at -1, so the first call writes the texts; later ones touch them only when
  // the level changes.
  if (level != _shownLevel) {
    _shownLevel = level;
    if (levelVariable) levelVariable->SetValue(std::to_string(level));
    if (levelText) levelText->SetText("<size=65%>" + SVLocalization::GetTranslation("CHEST_LEVEL") + "</size>");
  }
  if (fillMask) fillMask->SetFillAmount(progress);
}

void RunChestDisplay::FinishedLevellingUp() {
  if (animator) animator->SetBool("levellingup", false);
}

}  // namespace sv
