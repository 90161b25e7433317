#include "map/saga_map_screen.h"

#include <algorithm>

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "map/hub_level_display.h"
#include "map/hub_widgets.h"
#include "map/level_checkpoint_reward_icon.h"
#include "map/saga_hill.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "ui/animators/toast_text.h"
#include "ui/screens/ui_controller.h"
#include "ui/tutorials/tutorial_checker.h"
#include "ui/tutorials/tutorial_conditions.h"
#include "ui/widgets/ui_helper.h"

namespace sv {

SV_COMPONENT(SagaMapScreen);

namespace {

constexpr std::string_view HILL_PATH = "UI/Levels";
constexpr float PROGRESS_SECONDS = 1.7f;
constexpr float TOAST_SECONDS = 1;

struct MapEvents {
  Event<> initialized;
};

}  // namespace

SagaMapScreen::SagaMapScreen() = default;
SagaMapScreen::~SagaMapScreen() = default;

SagaHill* SagaMapScreen::hill() const { return _hill.get(); }

Event<>& SagaMapScreen::EventSagaMapInitialized() { return Global<MapEvents>().initialized; }

void SagaMapScreen::Describe(Fields& fields) {
  UIScreen::Describe(fields);
  fields("areaProgress", _areaProgress);
  fields("toastText", _toastText);
  fields("starLevelSeparatorTemplate", _starLevelSeparatorTemplate);
  fields("garageVignette", _garageVignette);
  fields("hill", _hill);
}

void SagaMapScreen::OnDestroy() {
  if (_hill) {
    _hill->EventFocusedLevelChange.Unsubscribe(this);
    _hill->EventBranchSelected.Unsubscribe(this);
  }
  if (const auto ui = UIController::instance()) ui->EventAnimationComplete.Unsubscribe(this);
}

void SagaMapScreen::Initialize() {
  _canvas = Canvas::Of(node());
  if (!_hill) {
    Node* source = Content::FindTemplate(HILL_PATH);
    if (!source) {
      Log::Error("[SagaMapScreen] The hill {} is missing: the hub shows no levels", HILL_PATH);
    } else if (SagaHill* found = source->GetComponent<SagaHill>()) {
      _hill = &Instantiate(*found);
    } else {
      Log::Error("[SagaMapScreen] {} has no SagaHill", HILL_PATH);
    }
  }
  if (_hill) {
    _hill->EventFocusedLevelChange.Subscribe(this, &SagaMapScreen::OnFocusLevelChange);
    _hill->EventBranchSelected.Subscribe(this, [this] { UpdateButtonStates(false); });
    _hill->node().SetActive(true);
    _hill->Setup();
    if (_starLevelSeparatorTemplate && _canvas) {
      for (const SagaHill::LineReference& line : _hill->lines()) {
        const Vec2 at = UIHelper::WorldToCanvasPoint(_hill->camera(), line.line->transform().position(), *_canvas);
        Node& separator = Instantiate(*_starLevelSeparatorTemplate, {.parent = _starLevelSeparatorTemplate->parent()});
        separator.transform().SetPosition(at);
        if (separator.childCount() > 0) separator.child(0).SetActive(!line.isUnlocked);
        separator.SetActive(true);
        _lineSeparators.push_back(&separator);
      }
    }
  }
  _levelDisplays = node().GetComponentsInChildren<HubLevelDisplay>(Include::Inactive);
  for (HubLevelDisplay* display : _levelDisplays) display->node().SetActive(true);
  UpdateButtonReferences();
  if (!SaveController::HasKey(HUB_FIRST_OPEN_TIME_KEY)) {
    SaveController::SetInt(HUB_FIRST_OPEN_TIME_KEY, static_cast<int>(Time::epochSeconds()),
                           SaveLocation::LocalAndCloud);
  }
  _hasInitialized = true;
}

void SagaMapScreen::SetActive(bool animate) {
  UIScreen::SetActive(animate);
  if (!_hasInitialized) Initialize();
  if (_hill) {
    _hill->node().SetActive(true);
    _hill->Setup();
  }
  UpdateButtonStates(false);
  if (_garageVignette) _garageVignette->SetActive(false);
  if (const auto ui = UIController::instance(); ui && ui->confettiFx) ui->confettiFx->SetActive(false);
}

void SagaMapScreen::OnShowAnimationComplete() {
  UIScreen::OnShowAnimationComplete();
  // Once it is in: a screen that a starting run passes by never gets here, so the run's hand-over keeps its level.
  CheckLevelUnlock();
  // The reselection may have moved the selection: the play icon follows it.
  UpdateButtonStates(false);
  if (LevelController* levels = LevelController::instance()) {
    const int completed = levels->lastCompletedLevelNumber();
    // With nothing completed yet, the header names the first area.
    OnFocusLevelChange(completed > 0 ? completed - 1 : 0);
  }
  EventSagaMapInitialized().Raise();
  CheckNextPendingEvent();
}

void SagaMapScreen::OnHideAnimationStart() {
  UIScreen::OnHideAnimationStart();
  if (const auto ui = UIController::instance()) {
    ui->EventAnimationComplete.Subscribe(this, &SagaMapScreen::OnTransitionComplete);
  }
  if (_garageVignette && _garageVignette->activeSelf()) _garageVignette->SetActive(false);
}

void SagaMapScreen::OnTransitionComplete() {
  if (const auto ui = UIController::instance()) ui->EventAnimationComplete.Unsubscribe(this);
  // Not drawn behind the other screens.
  if (_hill) _hill->node().SetActive(false);
}

void SagaMapScreen::CheckLevelUnlock() {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  LevelProgress& progress = levels->progress();
  const SimpleLevelSet& set = levels->mainLevelSet();
  const int selected = levels->selectedLevelNumber;
  if (levels->selectedLevelIndex() >= 0 && set.HasLevel(selected)) {
    const std::vector<int>& next = set.GetNode(selected).next;
    const bool noneUnlocked = std::ranges::none_of(next, [&](int number) { return progress.IsLevelUnlocked(number); });
    if (levels->lastCompletedLevelNumber() == selected && noneUnlocked && !next.empty()) {
      levels->UnlockNextLevel();
      _hasPendingUnlock = true;
      if (_hill) _hill->UpdateDisplay();
      return;
    }
  }
  const int from = selected > 0 ? selected : levels->lastUnlockedLevelNumber();
  std::vector<int> ends = set.HasLevel(from) ? progress.GetEndBranchesOfLevel(from, false) : std::vector<int>();
  if (ends.empty() && set.HasLevel(1)) ends = progress.GetEndBranchesOfLevel(1, false);
  const int selection = ends.empty() ? levels->lastUnlockedLevelNumber() : ends[0];
  levels->SetSelectedLevel(selection);
}

void SagaMapScreen::UpdateButtonStates(bool playActivationAnimation) {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  const int count = levels->mainLevelSet().GetLevelCount();
  if (count <= 0) return;
  for (HubLevelDisplay* display : _levelDisplays) {
    if (!display->reference) continue;
    const int index = display->reference->index % count;
    const LevelStatus status =
        index < static_cast<int>(levels->levelStatuses.size()) ? levels->levelStatuses[index] : LevelStatus::Locked;
    if (status != display->state) {
      // A state that changes restyles the node, or a newly opened level stays dim and dead.
      display->state = status;
      display->UpdateDisplay();
    }
    if (display->levelNumber == levels->selectedLevelNumber) {
      display->SetCurrentLevel(playActivationAnimation);
    } else {
      display->SetInactiveButton(playActivationAnimation);
    }
  }
}

void SagaMapScreen::UpdateButtonReferences() {
  LevelController* levels = LevelController::instance();
  if (!_hill || !levels || _levelDisplays.empty()) return;
  const int count = levels->mainLevelSet().GetLevelCount();
  if (count <= 0) return;
  const std::vector<SagaLevelReference*> centred =
      _hill->GetCenteredReferences(static_cast<int>(_levelDisplays.size()));
  auto isCentred = [&](const SagaLevelReference* anchor) {
    return anchor && std::ranges::find(centred, anchor) != centred.end();
  };
  bool changed = false;
  for (SagaLevelReference* anchor : centred) {
    if (std::ranges::any_of(_levelDisplays, [&](HubLevelDisplay* d) { return d->reference == anchor; })) continue;
    auto free = std::ranges::find_if(_levelDisplays, [&](HubLevelDisplay* d) { return !isCentred(d->reference); });
    if (free == _levelDisplays.end()) break;
    const int index = anchor->index % count;
    const LevelStatus status =
        index < static_cast<int>(levels->levelStatuses.size()) ? levels->levelStatuses[index] : LevelStatus::Locked;
    (*free)->SetReference(anchor->index + 1, &levels->mainLevelSet().GetLevel(index + 1), anchor, status);
    changed = true;
  }
  if (changed) UpdateButtonStates(false);
}

void SagaMapScreen::OnFocusLevelChange(int focusLevelIndex) {
  LevelController* levels = LevelController::instance();
  if (focusLevelIndex < 0 || !_hill || !levels || !_areaProgress) return;
  const SimpleLevelSet& set = levels->mainLevelSet();
  if (focusLevelIndex >= static_cast<int>(_hill->levelReferences().size()) || !set.HasLevel(focusLevelIndex + 1))
    return;
  const int area = _hill->levelReferences()[focusLevelIndex]->hillIndex;
  const std::vector<int> inArea = set.GetLevelsInArea(focusLevelIndex + 1);
  const int completed = static_cast<int>(
      std::ranges::count_if(inArea, [&](int number) { return levels->progress().IsLevelCompleted(number); }));
  _areaProgress->SetArea(area, completed, static_cast<int>(inArea.size()));
}

void SagaMapScreen::Update() {
  if (!_hasInitialized) return;
  UpdateButtonReferences();
}

void SagaMapScreen::LateUpdate() {
  if (!_hasInitialized || !_hill || !_canvas) return;
  const std::vector<SagaHill::LineReference>& lines = _hill->lines();
  for (size_t i = 0; i < _lineSeparators.size() && i < lines.size(); ++i) {
    if (!_lineSeparators[i] || !lines[i].line) continue;
    const Vec2 at = UIHelper::WorldToCanvasPoint(_hill->camera(), lines[i].line->transform().position(), *_canvas);
    _lineSeparators[i]->transform().SetPosition(at);
    if (_lineSeparators[i]->childCount() > 0) _lineSeparators[i]->child(0).SetActive(!lines[i].isUnlocked);
  }
  for (HubLevelDisplay* display : _levelDisplays) display->OnUpdate();
}

void SagaMapScreen::CheckNextPendingEvent() {
  if (_hasPendingUnlock) {
    if (!_isUnlocking) StartRoutine(UnlockAnimation());
    return;
  }
  const Ref<TutorialChecker> tutorials = TutorialChecker::instance();
  if (!tutorials) Log::Warning("[SagaMapScreen] TutorialChecker does not exist.");
  // TODO(#6): the two tutorial steps of the chain (before and after lootboxes), once the tutorials' own tests expect
  // the hub to open what is due at launch.
  // TODO(#11): the side-button introductions, the support messages (#10), the server-time check (#10) and the
  // notification permission.
  if (tutorials) {
    for (const Ref<TutorialConditions>& tutorial : tutorials->GetTutorialsWithFreeUpgrades()) {
      if (tutorial && tutorial->node().activeInHierarchy() && tutorial->IsCorrectLevel() && !tutorial->IsKeySet()) {
        forcePlayerToGarage = true;
        break;
      }
    }
  }
}

void SagaMapScreen::PlayUnlockAnimation() {
  if (!_isUnlocking) StartRoutine(UnlockAnimation());
}

void SagaMapScreen::PlaySelectCurrentLevelAnimation() { StartRoutine(SelectCurrentLevelAnimation()); }

bool SagaMapScreen::CheckForceGarage() {
  if (!forcePlayerToGarage) return false;
  forcePlayerToGarage = false;
  if (_garageVignette) _garageVignette->SetActive(true);
  return true;
}

Routine SagaMapScreen::UnlockAnimation() {
  LevelController* levels = LevelController::instance();
  const auto ui = UIController::instance();
  if (!levels || !ui || !_hill) co_return;
  const SimpleLevelSet& set = levels->mainLevelSet();
  if (levels->lastUnlockedLevelNumber() > set.GetLevelCount()) {
    // Nothing on the hill to open: let the chain go on.
    Log::Warning("[SagaMapScreen] Level {} is past the last level: no unlock to show",
                 levels->lastUnlockedLevelNumber());
    _hasPendingUnlock = false;
    CheckNextPendingEvent();
    co_return;
  }
  _isUnlocking = true;
  ui->BlockInput(false, "");
  co_await NextFrame();
  ui->BlockInput(false, "");
  co_await _hill->StartRoutine(_hill->MoveCameraToIndexBySpeed(levels->lastCompletedLevelNumber() - 1));
  _hill->StartRoutine(_hill->MoveBlocker());
  co_await Seconds(0.3f);
  co_await Seconds(0.1f);
  UpdateButtonStates(true);
  const int u = levels->lastUnlockedLevelNumber() - 1;
  co_await _hill->StartRoutine(_hill->MoveCameraToIndex(u, 0.5f));
  const int completed = levels->lastCompletedLevelNumber();
  if ((set.HasLevel(completed) && set.IsBranchLevel(completed)) || set.IsMergeLevel(u + 1)) {
    co_await _hill->StartRoutine(_hill->PlayNewAreaParticles(u));
  }
  if (set.GetLevel(u + 1).isCargoDropoff) {
    co_await _hill->StartRoutine(_hill->DropCargo(u));
    const int n = set.GetNumToNextCargoLevel(levels->lastUnlockedLevelNumber());
    const std::string text =
        n < 0 ? "<size=125%>All Cargo Delivered!</size>"
              : "Dropoff Complete!\n<size=60%>Next Dropoff in " + std::to_string(n) + " Levels</size>";
    if (_toastText) co_await StartRoutine(_toastText->Show(text, TOAST_SECONDS));
    // TODO(#11): restore the delivery bonus from its keys.
  }
  ui->UnblockInput();
  _hasPendingUnlock = false;
  _isUnlocking = false;
  CheckNextPendingEvent();
}

Routine SagaMapScreen::SelectCurrentLevelAnimation() {
  LevelController* levels = LevelController::instance();
  const auto ui = UIController::instance();
  if (!levels || !ui || !_hill) co_return;
  ui->BlockInput(false, "");
  co_await NextFrame();
  ui->BlockInput(false, "");
  co_await _hill->StartRoutine(_hill->MoveCameraToIndexBySpeed(levels->selectedLevelIndex()));
  UpdateButtonStates(false);
  ui->UnblockInput();
  CheckNextPendingEvent();
}

void SagaMapScreen::AnimateProgressBarAtLevel(int level, float previousProgress, float currentProgress) {
  if (!_hasInitialized) return;
  Log::Info("[SagaMapScreen] Progress of level {}: {} > {}", level, previousProgress, currentProgress);
  for (HubLevelDisplay* display : _levelDisplays) {
    if (display->levelNumber == level && display->reference) {
      StartRoutine(ProgressRoutine(display, PROGRESS_SECONDS, previousProgress, currentProgress));
    }
  }
}

Routine SagaMapScreen::ProgressRoutine(HubLevelDisplay* display, float duration, float from, float to) {
  const Ref<HubLevelDisplay> held = display;
  float remaining = duration;
  while (remaining > 0 && held) {
    held->SetProgress(Lerp(from, to, InverseLerp(duration, 0, remaining)), true);
    co_await NextFrame();
    remaining -= Time::deltaTime();
  }
  if (held) held->SetProgress(to, true);
}

void SagaMapScreen::SetProgressBarValueAtLevel(int level, float toProgress) {
  if (!_hasInitialized) return;
  for (HubLevelDisplay* display : _levelDisplays) {
    if (display->levelNumber == level && display->reference) display->SetProgress(toProgress, false);
  }
}

}  // namespace sv
