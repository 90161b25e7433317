#include "map/saga_map_screen.h"

#include "engine/prelude.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"

namespace sv {

SV_COMPONENT(SagaMapScreen);

namespace {

struct MapEvents {
  Event<> initialized;
};

}  // namespace

Event<>& SagaMapScreen::EventSagaMapInitialized() { return Global<MapEvents>().initialized; }

void SagaMapScreen::Describe(Fields& fields) {
  UIScreen::Describe(fields);
  fields("backdrop", _backdrop);
}

void SagaMapScreen::SetActive(bool animate) {
  UIScreen::SetActive(animate);
  const LevelController* levels = LevelController::instance();
  // After a run its level still stands, and the two hills would overlap.
  if (_backdrop) _backdrop->SetActive(!(levels && levels->currentLevelManager));
}

void SagaMapScreen::SetInactive(bool animate) {
  UIScreen::SetInactive(animate);
  if (_backdrop) _backdrop->SetActive(false);
}

void SagaMapScreen::OnShowAnimationComplete() {
  UIScreen::OnShowAnimationComplete();
  CheckLevelUnlock();
  EventSagaMapInitialized().Raise();
}

void SagaMapScreen::CheckLevelUnlock() {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  LevelProgress& progress = levels->progress();
  const int selected = levels->selectedLevelNumber;
  const SimpleLevelSet& set = levels->mainLevelSet();
  const bool isLastCompleted = selected == levels->lastCompletedLevelNumber() && set.HasLevel(selected);
  const std::vector<int> next = isLastCompleted ? set.GetNode(selected).next : std::vector<int>();
  const bool noneUnlocked = std::ranges::none_of(next, [&](int number) { return progress.IsLevelUnlocked(number); });
  if (isLastCompleted && !next.empty() && noneUnlocked) return levels->UnlockNextLevel();

  const int from = selected > 0 ? selected : levels->lastUnlockedLevelNumber();
  const std::vector<int> ends = progress.GetEndBranchesOfLevel(from, true);
  if (!ends.empty() && ends[0] != selected) levels->SetSelectedLevel(ends[0]);
}

void SagaMapScreen::AnimateProgressBarAtLevel(int level, float previousProgress, float currentProgress) {
  // TODO(#6): animate the bar of the level's node.
  Log::Info("[SagaMapScreen] Progress of level {}: {} > {}", level, previousProgress, currentProgress);
}

void SagaMapScreen::SetProgressBarValueAtLevel(int level, float toProgress) {
  // TODO(#6): set the bar of the level's node.
  Log::Info("[SagaMapScreen] Progress of level {}: {}", level, toProgress);
}

}  // namespace sv
