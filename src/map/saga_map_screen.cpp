/*
 * Drives the hub screen: a fixed pool of level displays is handed to whichever hill anchors are
 * centred, and their look follows the statuses in LevelController. Showing the screen sets it up
 * once and refreshes the buttons; when the show animation ends, the selection is corrected or an
 * unlock is marked as pending. CheckNextPendingEvent then works as a chain: it starts one blocking
 * step, stops, and is called again when that step is over. Delivery bonus times and introduced
 * side buttons are kept in the save, so both are read back from there on each show.
 */
#include "map/saga_map_screen.h"

#include <algorithm>

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "core/startup/build_info.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/rewards/items_obtained_popup.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "gamedata/backend/time_controller.h"
#include "gamedata/backend/time_helper.h"
#include "garage/model/inventory.h"
#include "liveops/chain/chain_reward_popup.h"
#include "liveops/events/event_button.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/unclaimed_event_reward_button.h"
#include "liveops/notifications/notification_controller.h"
#include "liveops/pass/battle_pass_controller.h"
#include "map/hub_level_display.h"
#include "map/hub_widgets.h"
#include "map/level_checkpoint_reward_icon.h"
#include "map/saga_hill.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "ui/animators/toast_text.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/tutorials/tutorial_checker.h"
#include "ui/tutorials/tutorial_conditions.h"
#include "ui/widgets/ui_helper.h"

namespace sv {

SV_COMPONENT(SagaMapScreen);

namespace {

constexpr std::string_view HILL_PATH = "UI/Levels";
constexpr float PROGRESS_SECONDS = 1.7f;
constexpr float TOAST_SECONDS = 1;

constexpr float CHEAT_HOLD_SECONDS = 10;
constexpr int CHEAT_FINGERS = 4;
constexpr float VIGNETTE_SECONDS = 0.5f;
constexpr std::string_view SUPPORT_REWARD_PLACEMENT = "support_reward";

// Reached through Global rather than a screen, which lets the static accessors below work without
// an instance.
struct MapEvents {
  Event<> initialized;
  bool isCheatsOpen = false;
};

}  // namespace

SagaMapScreen::SagaMapScreen() = default;
SagaMapScreen::~SagaMapScreen() = default;

SagaHill* SagaMapScreen::hill() const { return _hill.get(); }

Event<>& SagaMapScreen::EventSagaMapInitialized() { return Global<MapEvents>().initialized; }

bool SagaMapScreen::isCheatsOpen() { return Global<MapEvents>().isCheatsOpen; }

void SagaMapScreen::Describe(Fields& fields) {
  UIScreen::Describe(fields);
  fields("areaProgress", _areaProgress);
  fields("toastText", _toastText);
  fields("starLevelSeparatorTemplate", _starLevelSeparatorTemplate);
  fields("garageVignette", _garageVignette);
  fields("hill", _hill);
  fields("enableEventsButton", _enableEventsButton);
  fields("eventsButton", _eventsButton);
  fields("eventRewardButton", eventRewardButton);
  fields("continuousMissionsUnlock", continuousMissionsUnlock);
  fields("dailyMissionUnlock", dailyMissionUnlock);
  fields("dailyRewardsUnlock", dailyRewardsUnlock);
  fields("chainPopupUnlock", chainPopupUnlock);
  fields("missionsButton", missionsButton);
  fields("dailyRewardButton", dailyRewardButton);
  fields("chainPopupButton", chainPopupButton);
  fields("challengeButton", challengeButton);
  fields("animationBlocker", animationBlocker);
  fields("cheatButton", _cheatButton);
}

void SagaMapScreen::OnCreate() {
  UIScreen::OnCreate();
  if (_cheatButton) _cheatButton->SetActive(false);
  // With the pass already active there is nothing to wait for. Otherwise the displays redraw once
  // on activation; before Initialize the list is still empty and the handler changes nothing.
  if (!BattlePassController::IsBattlePassActive()) {
    BattlePassController::OnBattlePassActivated().Subscribe(this, [this] {
      BattlePassController::OnBattlePassActivated().Unsubscribe(this);
      for (const Ref<HubLevelDisplay>& display : _levelDisplays) display->UpdateDisplay();
    });
  }
}

// Mirrors the subscriptions made at the different stages of the screen's life. It can run before
// Initialize or in the middle of a hide, so each source is checked for existence and not for
// whether it was subscribed to.
void SagaMapScreen::OnDestroy() {
  BattlePassController::OnBattlePassActivated().Unsubscribe(this);
  if (_hill) {
    _hill->EventFocusedLevelChange.Unsubscribe(this);
    _hill->EventBranchSelected.Unsubscribe(this);
  }
  if (const auto ui = UIController::instance()) ui->EventAnimationComplete.Unsubscribe(this);
  TimeController::EventLoadComplete().Unsubscribe(this);
  if (EventsController* events = EventsController::instance()) events->EventUnclaimedAdded.Unsubscribe(this);
  UnsubscribeFromChanges();
}

void SagaMapScreen::SubscribeToChanges() {
  // Once each, however many times the hub shows without hiding.
  UnsubscribeFromChanges();
  _changesInventory = &Inventory::activeInventory();
  _changesInventory->EventInventoryChange.Subscribe(this, &SagaMapScreen::OnInventoryChange);
  if (const auto cosmetics = CosmeticLoader::instance()) {
    cosmetics->EventCosmeticChange.Subscribe(this, &SagaMapScreen::OnCosmeticChange);
  }
  if (CoinsController* coins = CoinsController::instance()) {
    coins->EventCoinsChange.Subscribe(this, &SagaMapScreen::OnCoinsChange);
  }
}

void SagaMapScreen::UnsubscribeFromChanges() {
  // The one it listened to: the active one may have changed since, or never been loaded.
  if (_changesInventory) _changesInventory->EventInventoryChange.Unsubscribe(this);
  // Null means that no inventory is being listened to, so a second call in a row skips it.
  _changesInventory = nullptr;
  if (const auto cosmetics = CosmeticLoader::instance()) cosmetics->EventCosmeticChange.Unsubscribe(this);
  if (CoinsController* coins = CoinsController::instance()) coins->EventCoinsChange.Unsubscribe(this);
}

// Runs from SetActive while _hasInitialized is false. The hill is found and set up before
// UpdateButtonReferences asks it for anchors, and the flag is raised last, because Update and
// LateUpdate do nothing until then.
void SagaMapScreen::Initialize() {
  _canvas = Canvas::Of(node());
  // A hill already assigned is kept; otherwise one is created from the template. If neither works,
  // the screen still opens without levels, which is why the other methods test _hill.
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
    // On the first show Setup runs here and again in SetActive, so it has to bear repeated calls.
    _hill->Setup();
    // One separator is made per hill line, in the same order, because LateUpdate pairs the two
    // lists by position. The lines are in the hill's world and the separators on the canvas, hence
    // the conversion. A separator's first child is visible only while its line is locked.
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
  _levelDisplays.clear();
  // Inactive displays are collected too and then switched on. Their number is the size of the
  // pool, and so the number of anchors UpdateButtonReferences asks the hill for.
  for (HubLevelDisplay* display : node().GetComponentsInChildren<HubLevelDisplay>(Include::Inactive)) {
    _levelDisplays.push_back(display);
  }
  for (const Ref<HubLevelDisplay>& display : _levelDisplays) display->node().SetActive(true);
  UpdateButtonReferences();
  if (EventsController* events = EventsController::instance()) {
    events->EventUnclaimedAdded.Subscribe(this, &SagaMapScreen::OnUnclaimedEventAdded);
  }
  // Written only while the key is missing, so later openings leave the first time in place.
  if (!SaveController::HasKey(HUB_FIRST_OPEN_TIME_KEY)) {
    SaveController::SetInt(HUB_FIRST_OPEN_TIME_KEY, static_cast<int>(Time::epochSeconds()),
                           SaveLocation::LocalAndCloud);
  }
  _hasInitialized = true;
}

// Does what must be ready before the hub is seen. Whatever can move the selection or open a popup
// waits for OnShowAnimationComplete.
void SagaMapScreen::SetActive(bool animate) {
  // The hub is the main game's: its play button, rewards and balances must not reach the event's.
  StateController::SetEventMode(false);
  UIScreen::SetActive(animate);
  if (!_hasInitialized) Initialize();
  SubscribeToChanges();
  if (_hill) {
    // OnTransitionComplete switches the hill off after a hide, so it has to come back on here.
    _hill->node().SetActive(true);
    _hill->Setup();
  }
  UpdateButtonStates(false);
  // What was bought in the garage since is no longer for sale here.
  for (LevelCheckpointRewardIcon* icon : node().GetComponentsInChildren<LevelCheckpointRewardIcon>()) {
    icon->RefreshWeaponOffer();
  }
  LogDropOff();
  // Read from the save again, which drops a bonus that has run out since the last show.
  SetupDeliveryBonus();
  UpdateSideButtons();
  if (_garageVignette) _garageVignette->SetActive(false);
  if (const auto ui = UIController::instance(); ui && ui->confettiFx) ui->confettiFx->SetActive(false);
  // Hold time gathered on an earlier visit does not count towards this one.
  _cheatTimer = 0;
}

void SagaMapScreen::OnShowAnimationComplete() {
  UIScreen::OnShowAnimationComplete();
  // Once it is in: a screen that a starting run passes by never gets here, so the run's hand-over keeps its level.
  CheckLevelUnlock();
  // The reselection may have moved the selection: the play icon follows it.
  UpdateButtonStates(false);
  if (LevelController* levels = LevelController::instance()) {
    // Level numbers start at 1 and focus indices at 0: last completed level 7 gives index 6, and 0
    // gives index 0.
    const int completed = levels->lastCompletedLevelNumber();
    // With nothing completed yet, the header names the first area.
    OnFocusLevelChange(completed > 0 ? completed - 1 : 0);
  }
  // Raised after each completed show, not just the first.
  EventSagaMapInitialized().Raise();
  // Has to follow CheckLevelUnlock, which sets the _hasPendingUnlock that the chain looks at
  // first.
  CheckNextPendingEvent();
}

void SagaMapScreen::OnHideAnimationStart() {
  UIScreen::OnHideAnimationStart();
  if (const auto ui = UIController::instance()) {
    // The hill stays drawn while the hub animates out; OnTransitionComplete switches it off when
    // that has ended.
    ui->EventAnimationComplete.Subscribe(this, &SagaMapScreen::OnTransitionComplete);
  }
  if (CanvasGroup* vignette = _garageVignette ? _garageVignette->GetComponent<CanvasGroup>() : nullptr;
      vignette && _garageVignette->activeSelf()) {
    UiTweens::Fade(*vignette, 0, VIGNETTE_SECONDS).OnComplete([this] { _garageVignette->SetActive(false); }, this);
  }
  UnsubscribeFromChanges();
}

void SagaMapScreen::OnTransitionComplete() {
  // Serves one hide only. Left subscribed, it would switch the hill off again at the end of a
  // later animation, with the hub in view.
  if (const auto ui = UIController::instance()) ui->EventAnimationComplete.Unsubscribe(this);
  // Not drawn behind the other screens.
  if (_hill) _hill->node().SetActive(false);
}

// Takes one of two ways. If the selected level is the one last completed and none of its
// successors is open, it unlocks and leaves the display of that to the chain. Otherwise it moves
// the selection to the first open end found for the branch.
void SagaMapScreen::CheckLevelUnlock() {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  LevelProgress& progress = levels->progress();
  const SimpleLevelSet& set = levels->mainLevelSet();
  const int selected = levels->selectedLevelNumber;
  if (levels->selectedLevelIndex() >= 0 && set.HasLevel(selected)) {
    const std::vector<int>& next = set.GetNode(selected).next;
    // none_of is true for an empty list, so the last level, which has no successors, would pass
    // here; the !next.empty() test below stops it. One open successor is enough to prevent another
    // unlock.
    const bool noneUnlocked = std::ranges::none_of(next, [&](int number) { return progress.IsLevelUnlocked(number); });
    if (levels->lastCompletedLevelNumber() == selected && noneUnlocked && !next.empty()) {
      levels->UnlockNextLevel();
      // Only marks the unlock. OnShowAnimationComplete goes on to call CheckNextPendingEvent,
      // which starts the animation.
      _hasPendingUnlock = true;
      if (_hill) _hill->UpdateDisplay();
      return;
    }
  }
  // The search starts at the selected level, or at the last unlocked one if nothing is selected:
  // selected 0 and last unlocked 5 searches from 5. With no result it tries again from level 1,
  // and after that settles for the last unlocked level.
  const int from = selected > 0 ? selected : levels->lastUnlockedLevelNumber();
  std::vector<int> ends = set.HasLevel(from) ? progress.GetEndBranchesOfLevel(from, false) : std::vector<int>();
  if (ends.empty() && set.HasLevel(1)) ends = progress.GetEndBranchesOfLevel(1, false);
  const int selection = ends.empty() ? levels->lastUnlockedLevelNumber() : ends[0];
  levels->SetSelectedLevel(selection);
}

// Copies the current statuses into the displays that have an anchor, then tells each of them
// whether it is the selected level. The flag is passed on to say whether that change is animated.
void SagaMapScreen::UpdateButtonStates(bool playActivationAnimation) {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  const int count = levels->mainLevelSet().GetLevelCount();
  if (count <= 0) return;
  for (const Ref<HubLevelDisplay>& display : _levelDisplays) {
    if (!display->reference) continue;
    // The remainder folds anchors past the last level back on to the set: with 50 levels, anchor
    // index 52 reads status 2. An index that has no status yet counts as locked.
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

// Called on each update, so the pool follows the scrolling. A display whose anchor is still
// centred keeps it, and only one whose anchor has left is reused. With displays on 4, 5 and 6 and
// anchors 5, 6 and 7 centred, the one on 4 moves to 7 and the others are untouched.
void SagaMapScreen::UpdateButtonReferences() {
  LevelController* levels = LevelController::instance();
  if (!_hill || !levels || _levelDisplays.empty()) return;
  const int count = levels->mainLevelSet().GetLevelCount();
  if (count <= 0) return;
  const std::vector<SagaLevelReference*> centred =
      _hill->GetCenteredReferences(static_cast<int>(_levelDisplays.size()));
  // A null anchor counts as not centred, so a display that has never been given one is free to be
  // used.
  auto isCentred = [&](const SagaLevelReference* anchor) {
    return anchor && std::ranges::find(centred, anchor) != centred.end();
  };
  bool changed = false;
  for (SagaLevelReference* anchor : centred) {
    if (std::ranges::any_of(_levelDisplays, [&](const Ref<HubLevelDisplay>& d) { return d->reference == anchor; }))
      continue;
    auto free = std::ranges::find_if(_levelDisplays,
                                     [&](const Ref<HubLevelDisplay>& d) { return !isCentred(d->reference.get()); });
    // When no display is free, the anchors that remain wait for a later update.
    if (free == _levelDisplays.end()) break;
    // The level's data is looked up by the folded index, but the number handed over is the
    // anchor's own: with 50 levels, anchor 52 gets the data of level 3 and the number 53.
    const int index = anchor->index % count;
    const LevelStatus status =
        index < static_cast<int>(levels->levelStatuses.size()) ? levels->levelStatuses[index] : LevelStatus::Locked;
    (*free)->SetReference(anchor->index + 1, &levels->mainLevelSet().GetLevel(index + 1), anchor, status);
    changed = true;
  }
  // Skipped when nothing moved, which spares a full refresh on most updates. Displays that moved
  // are told here whether they hold the selected level.
  if (changed) UpdateButtonStates(false);
}

// Updates the header for the area in focus. The index is from 0, so index 6 stands for level 7.
void SagaMapScreen::OnFocusLevelChange(int focusLevelIndex) {
  LevelController* levels = LevelController::instance();
  // A missing part or an index outside the hill or the level set leaves the header as it was.
  if (focusLevelIndex < 0 || !_hill || !levels || !_areaProgress) return;
  const SimpleLevelSet& set = levels->mainLevelSet();
  if (focusLevelIndex >= static_cast<int>(_hill->levelReferences().size()) || !set.HasLevel(focusLevelIndex + 1))
    return;
  const int area = _hill->levelReferences()[focusLevelIndex]->hillIndex;
  const std::vector<int> inArea = set.GetLevelsInArea(focusLevelIndex + 1);
  // Counts over the whole area and not up to the focused level, so moving the focus within one
  // area keeps the same numbers.
  const int completed = static_cast<int>(
      std::ranges::count_if(inArea, [&](int number) { return levels->progress().IsLevelCompleted(number); }));
  _areaProgress->SetArea(area, completed, static_cast<int>(inArea.size()));
}

void SagaMapScreen::Update() {
  if (!_hasInitialized) return;
  UpdateButtonReferences();
  UpdateDeliveryBonus();
  UpdateCheatGesture();
}

void SagaMapScreen::UpdateCheatGesture() {
  if (!BuildInfo::info().CheatsEnabled) return;
  const bool key = Input::WasKeyPressed(Key::C);
  if (static_cast<int>(Input::touches().size()) < CHEAT_FINGERS && !key) return;
  // Four fingers held for ten seconds in all, in any number of pieces, or the key.
  _cheatTimer += Time::deltaTime();
  if (_cheatTimer < CHEAT_HOLD_SECONDS && !key) return;
  // The flag has no way back to false, so once open the cheats stay open on later visits to the
  // hub.
  Global<MapEvents>().isCheatsOpen = true;
  if (_cheatButton) _cheatButton->SetActive(true);
  // Back to zero, so that another hold has to last the full time again.
  _cheatTimer = 0;
}

void SagaMapScreen::LateUpdate() {
  if (!_hasInitialized || !_hill || !_canvas) return;
  const std::vector<SagaHill::LineReference>& lines = _hill->lines();
  // The separators do not move with the hill's camera, so they are placed anew each time. Both
  // lengths are tested, because the hill's list can differ from the one the separators were made
  // from.
  for (size_t i = 0; i < _lineSeparators.size() && i < lines.size(); ++i) {
    if (!_lineSeparators[i] || !lines[i].line) continue;
    const Vec2 at = UIHelper::WorldToCanvasPoint(_hill->camera(), lines[i].line->transform().position(), *_canvas);
    _lineSeparators[i]->transform().SetPosition(at);
    if (_lineSeparators[i]->childCount() > 0) _lineSeparators[i]->child(0).SetActive(!lines[i].isUnlocked);
  }
  for (const Ref<HubLevelDisplay>& display : _levelDisplays) display->OnUpdate();
}

// Starts at most one blocking step per call: a pending unlock, a tutorial or a side button's
// introduction, in that order. Each clears its own cause and calls back here. With an unlock and
// one new button waiting, and no tutorials, the first call plays the unlock, the second introduces
// the button and the third reaches the gift, the server time and the notification request.
void SagaMapScreen::CheckNextPendingEvent() {
  if (_hasPendingUnlock) {
    // If the routine is already running, this call just stops; the routine itself continues the
    // chain when it ends.
    if (!_isUnlocking) StartRoutine(UnlockAnimation());
    return;
  }
  const Ref<TutorialChecker> tutorials = TutorialChecker::instance();
  if (!tutorials) {
    Log::Warning("[SagaMapScreen] TutorialChecker does not exist.");
  } else {
    // A tutorial that opens stops here; closing it comes back.
    if (tutorials->CheckTutorials(true, [this] { CheckNextPendingEvent(); })) return;
    if (tutorials->CheckTutorials(false, [this] { CheckNextPendingEvent(); })) return;
  }
  if (!_sideButtonsToUnlock.empty()) {
    if (!_isIntroducing) StartRoutine(SideButtonUnlockAnimation());
    return;
  }
  // A gift's message does not stop the chain: what follows runs at once.
  ShowSupportReward();
  CheckServerTime();
  if (tutorials) {
    for (const Ref<TutorialConditions>& tutorial : tutorials->GetTutorialsWithFreeUpgrades()) {
      if (tutorial && tutorial->node().activeInHierarchy() && tutorial->IsCorrectLevel() && !tutorial->IsKeySet()) {
        // Only a request: it takes effect when CheckForceGarage is next called. One matching
        // tutorial is enough, so the search ends there.
        forcePlayerToGarage = true;
        break;
      }
    }
  }
  RequestNotificationPermission();
}

void SagaMapScreen::RequestNotificationPermission() {
  NotificationController* notifications = NotificationController::instance();
  LevelController* levels = LevelController::instance();
  if (!notifications || !levels || levels->levelProgress().empty()) return;
  // Runs each time the chain gets to its end, and no earlier request is remembered here, so
  // RequestPermissions can be called many times.
  if (levels->levelProgress()[0] >= static_cast<float>(notifications->permissionsLevel())) {
    notifications->RequestPermissions();
  }
}

// Shows the first gift in the list and pays it when the message is closed, in PaySupportReward.
// The chain then comes round again for the next one. The flag stops a pass in between from showing
// the same gift twice.
void SagaMapScreen::ShowSupportReward() {
  const std::vector<RewardsController::SupportReward>& rewards = RewardsController::supportRewards();
  if (_isShowingSupportReward || rewards.empty()) return;
  const auto popups = PopupController::instance();
  const Ref<GenericTextPopup> popup = popups ? popups->genericTextPopup() : nullptr;
  // The gift stays in the list, unpaid, and a later pass tries again.
  if (!popup) return Log::Error("[SagaMapScreen] No popup to show a message from support in.");
  _isShowingSupportReward = true;
  // The popup may outlast this screen, so the callback holds a Ref and tests it. If the screen is
  // gone nothing is paid and the gift remains in the list.
  popup->Show(SVLocalization::GetTranslation("SUPPORT_MESSAGE_TITLE"), rewards.front().message, [self = Ref(this)] {
    if (self) self->PaySupportReward();
  });
}

void SagaMapScreen::PaySupportReward() {
  std::vector<RewardsController::SupportReward>& rewards = RewardsController::supportRewards();
  // The list may have emptied while the message was open. The flag still has to fall, or later
  // gifts would never be shown.
  if (rewards.empty()) {
    _isShowingSupportReward = false;
    return CheckNextPendingEvent();
  }
  // A copy, because the entry is erased below while its amounts are still needed for the popup.
  const RewardsController::SupportReward reward = rewards.front();
  CoinsController* wallet = CoinsController::instance();
  if (wallet && reward.coins > 0) wallet->coins().Add(reward.coins, SUPPORT_REWARD_PLACEMENT);
  if (wallet && reward.gems > 0) wallet->gems().Add(reward.gems, SUPPORT_REWARD_PLACEMENT);
  if (wallet && (reward.coins > 0 || reward.gems > 0)) SoundManager::PlaySound("getcoins_2", false);
  // In the same save as the payment, so that no kill can leave the gift there to be paid again.
  rewards.erase(rewards.begin());
  RewardsController::SaveRewards();
  // Used whether or not a popup can be shown, so the chain goes on either way. Until then the flag
  // stays up, which also holds back the server-time warning.
  const auto finish = [self = Ref(this)] {
    if (!self) return;
    self->_isShowingSupportReward = false;
    self->CheckNextPendingEvent();
  };
  const auto popups = PopupController::instance();
  const Ref<ItemsObtainedPopup> obtained = popups ? popups->itemsObtainedPopup() : nullptr;
  if (!obtained) {
    Log::Error("[SagaMapScreen] No popup to show what support sent.");
    return finish();
  }
  obtained->Show({.coins = reward.coins, .gems = reward.gems}, finish);
}

void SagaMapScreen::CheckServerTime() {
  TimeController* time = TimeController::instance();
  if (!time) return Log::Warning("[SagaMapScreen] No time controller to ask for the server's time.");
  // A failure that is already known goes straight to the warning. Otherwise the handler is
  // subscribed before TryLoadTime, so that a load finishing at once is not missed.
  if (time->hasFailedToLoad()) return OnTimeLoadComplete();
  TimeController::EventLoadComplete().Subscribe(this, &SagaMapScreen::OnTimeLoadComplete);
  if (!time->isTimeLoading()) time->TryLoadTime();
}

void SagaMapScreen::OnTimeLoadComplete() {
  TimeController::EventLoadComplete().Unsubscribe(this);
  // Zero or more is a known time and needs no message; a negative value leads to the warning.
  if (TimeController::GetEpochTime() >= 0) return;
  // It would take over the gift's popup, which pays as it closes. Once the gift is paid the chain comes back here.
  if (_isShowingSupportReward) return;
  const auto popups = PopupController::instance();
  const Ref<GenericTextPopup> popup = popups ? popups->genericTextPopup() : nullptr;
  if (!popup) return Log::Error("[SagaMapScreen] No popup to warn that the server's time is unknown.");
  popup->Show(SVLocalization::GetTranslation("TIME_LOAD_WARNING_TITLE"),
              SVLocalization::GetTranslation("TIME_LOAD_WARNING_DESC"));
}

void SagaMapScreen::PlayUnlockAnimation() {
  // A second routine beside the first would move the same camera and release the input block too
  // early.
  if (!_isUnlocking) StartRoutine(UnlockAnimation());
}

void SagaMapScreen::PlaySelectCurrentLevelAnimation() { StartRoutine(SelectCurrentLevelAnimation()); }

// Asking uses the request up: the first call after it was set returns true and fades the vignette
// in, the next returns false.
bool SagaMapScreen::CheckForceGarage() {
  if (!forcePlayerToGarage) return false;
  forcePlayerToGarage = false;
  if (_garageVignette) {
    _garageVignette->SetActive(true);
    if (CanvasGroup* vignette = _garageVignette->GetComponent<CanvasGroup>()) {
      // Starts from zero, whatever alpha an earlier fade left behind.
      vignette->SetAlpha(0);
      UiTweens::Fade(*vignette, 1, VIGNETTE_SECONDS);
    }
  }
  return true;
}

// The key is saved and the button switched on only after the popup was shown. When it returns
// false nothing has been recorded, so the caller can try again later.
bool SagaMapScreen::TryShowRewardsPopup() {
  const auto popups = PopupController::instance();
  const Ref<ChainRewardPopup> popup = popups ? popups->chainRewardPopup() : nullptr;
  if (!popup) {
    Log::Warning("[SagaMapScreen] No chain-reward popup to show");
    return false;
  }
  popup->Show();
  SaveController::SetInt(HAS_SHOWN_CHAIN_REWARDS_KEY, 1, SaveLocation::LocalAndCloud);
  if (chainPopupButton) chainPopupButton->SetActive(true);
  return true;
}

// Plays the unlock that CheckLevelUnlock has already made: camera to the completed level, blocker
// moved, nodes refreshed, camera to the new level, then particles and cargo where they apply.
// Input is blocked from the start to the end.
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
  // Raised before the first wait, so that calls arriving during the animation do not start
  // another.
  _isUnlocking = true;
  ui->BlockInput(false, "");
  co_await NextFrame();
  // Blocked again one frame later; the single UnblockInput at the end answers both calls.
  ui->BlockInput(false, "");
  co_await _hill->StartRoutine(_hill->MoveCameraToIndexBySpeed(levels->lastCompletedLevelNumber() - 1));
  // Not awaited: the blocker moves while the next 0.4 seconds pass.
  _hill->StartRoutine(_hill->MoveBlocker());
  co_await Seconds(0.3f);
  co_await Seconds(0.1f);
  UpdateButtonStates(true);
  // Progress may have reached a threshold. A button that becomes due is only queued here, and the
  // chain introduces it after this routine.
  UpdateSideButtons();
  // Index of the newly opened level, with u + 1 as its number: last unlocked level 8 gives 7.
  const int u = levels->lastUnlockedLevelNumber() - 1;
  co_await _hill->StartRoutine(_hill->MoveCameraToIndex(u, 0.5f));
  const int completed = levels->lastCompletedLevelNumber();
  // The completed number can be 0, which is no level, so HasLevel is asked before IsBranchLevel.
  if ((set.HasLevel(completed) && set.IsBranchLevel(completed)) || set.IsMergeLevel(u + 1)) {
    co_await _hill->StartRoutine(_hill->PlayNewAreaParticles(u));
  }
  if (set.GetLevel(u + 1).isCargoDropoff) {
    co_await _hill->StartRoutine(_hill->DropCargo(u));
    // A negative result means that no cargo level follows, and the final text is shown; 4 gives
    // "Next Dropoff in 4 Levels".
    const int n = set.GetNumToNextCargoLevel(levels->lastUnlockedLevelNumber());
    const std::string text =
        n < 0 ? "<size=125%>All Cargo Delivered!</size>"
              : "Dropoff Complete!\n<size=60%>Next Dropoff in " + std::to_string(n) + " Levels</size>";
    if (_toastText) co_await StartRoutine(_toastText->Show(text, TOAST_SECONDS));
    SetupDeliveryBonus();
  }
  ui->UnblockInput();
  // Both flags have to fall before the chain is called, or it would take the unlock branch again
  // and never get to the later steps.
  _hasPendingUnlock = false;
  _isUnlocking = false;
  CheckNextPendingEvent();
}

// The counterpart for a changed selection without an unlock: the camera travels to the selected
// level, the nodes are refreshed without animation, and the chain continues.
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
  // Only a level that has a display at the moment is animated; for one scrolled out of the pool
  // nothing happens.
  for (const Ref<HubLevelDisplay>& display : _levelDisplays) {
    if (display->levelNumber == level && display->reference) {
      StartRoutine(ProgressRoutine(display.get(), PROGRESS_SECONDS, previousProgress, currentProgress));
    }
  }
}

Routine SagaMapScreen::ProgressRoutine(HubLevelDisplay* display, float duration, float from, float to) {
  // Held as a Ref and tested after each wait, since the display may be gone by the next frame.
  const Ref<HubLevelDisplay> held = display;
  // A scroll can hand the node to another level meanwhile: that level's dots are not this one's to fill.
  const int level = display->levelNumber;
  const auto showsLevel = [&] { return held && held->reference && held->levelNumber == level; };
  float remaining = duration;
  while (remaining > 0 && showsLevel()) {
    // The remaining time runs from the duration down to 0, so InverseLerp rises from 0 to 1. With
    // 0.85 of 1.7 seconds left it gives 0.5, and progress going from 0.2 to 0.6 is drawn at 0.4.
    held->SetProgress(Lerp(from, to, InverseLerp(duration, 0, remaining)), true);
    co_await NextFrame();
    remaining -= Time::deltaTime();
  }
  // The last step in the loop still has some time remaining and falls short of the target, so the
  // exact end value is set here.
  if (showsLevel()) held->SetProgress(to, true);
}

void SagaMapScreen::SetProgressBarValueAtLevel(int level, float toProgress) {
  if (!_hasInitialized) return;
  for (const Ref<HubLevelDisplay>& display : _levelDisplays) {
    if (display->levelNumber == level && display->reference) display->SetProgress(toProgress, false);
  }
}

// The delivery bonus.

void SagaMapScreen::StartDeliveryBonusTimer() {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  const int n = levels->lastUnlockedLevelNumber();
  const SimpleLevelSet& set = levels->mainLevelSet();
  if (!set.HasLevel(n)) return;
  const GameLevel& level = set.GetLevel(n);
  // A bonus needs a duration and a later cargo level to deliver to; without either, nothing is
  // saved and a running bonus is left alone.
  if (level.deliveryDuration <= 0 || set.GetNextCargoLevel(n) <= 0) return;
  // The three keys describe one bonus and are written together, before SetupDeliveryBonus reads
  // them back. A bonus already running is replaced and its time starts again.
  SaveController::SetInt(DELIVERY_BONUS_START_LEVEL_KEY, n, SaveLocation::LocalAndCloud);
  SaveController::SetInt(DELIVERY_BONUS_START_TIME_KEY, TimeHelper::GetSecondsEpoch(), SaveLocation::LocalAndCloud);
  SaveController::SetInt(DELIVERY_BONUS_DURATION_KEY, level.deliveryDuration, SaveLocation::LocalAndCloud);
  SetupDeliveryBonus();
}

void SagaMapScreen::SetupDeliveryBonus() {
  if (SaveController::HasKey(DELIVERY_BONUS_START_TIME_KEY)) {
    const int start = SaveController::GetInt(DELIVERY_BONUS_START_TIME_KEY);
    const int duration = SaveController::GetInt(DELIVERY_BONUS_DURATION_KEY);
    const int64_t now = TimeHelper::GetSecondsEpoch();
    // With start 1000 and duration 600, the bonus is running at 1500 and is dropped at 1601. At
    // exactly 1600 it is still accepted, and the next UpdateDeliveryBonus, finding 0 seconds left,
    // ends it.
    if (duration >= now - start) {
      _deliveryBonusStartTime = start;
      _deliveryBonusDuration = duration;
      _hasDeliveryBonus = true;
      LevelController* levels = LevelController::instance();
      const int from = SaveController::GetInt(DELIVERY_BONUS_START_LEVEL_KEY);
      // The target is the next cargo level counted from where the bonus began, not from the
      // player's present level. It is 0 when there is no level controller.
      _deliveryBonusLevel = levels ? levels->mainLevelSet().GetNextCargoLevel(from) : 0;
      return;
    }
    // The start level's key stays in the save, where LogDropOff still reads it.
    SaveController::DeleteKey(DELIVERY_BONUS_START_TIME_KEY);
    SaveController::DeleteKey(DELIVERY_BONUS_DURATION_KEY);
  }
  // A negative start time is the sign for no bonus, which UpdateDeliveryBonus tests first.
  _deliveryBonusStartTime = _deliveryBonusDuration = -1;
  _hasDeliveryBonus = false;
}

void SagaMapScreen::UpdateDeliveryBonus() {
  if (_deliveryBonusStartTime < 0) return;
  // Added up in 64 bits, because an epoch time in seconds plus a duration can pass the range of
  // int. Start 1000 and duration 600 leave 100 seconds at 1500.
  const int64_t left =
      static_cast<int64_t>(_deliveryBonusDuration) + _deliveryBonusStartTime - TimeHelper::GetSecondsEpoch();
  if (left <= 0) {
    SaveController::DeleteKey(DELIVERY_BONUS_START_TIME_KEY);
    SaveController::DeleteKey(DELIVERY_BONUS_DURATION_KEY);
    _deliveryBonusStartTime = _deliveryBonusDuration = -1;
    _hasDeliveryBonus = false;
    return;
  }
  _hasDeliveryBonus = true;
  _deliveryBonusTimeLeft = static_cast<int>(left);
}

// Writes a log line when the last unlocked level is a cargo drop-off, and changes no state.
void SagaMapScreen::LogDropOff() {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  const int n = levels->lastUnlockedLevelNumber();
  const SimpleLevelSet& set = levels->mainLevelSet();
  if (!set.HasLevel(n) || !set.GetLevel(n).isCargoDropoff) return;
  const GameLevel& level = set.GetLevel(n);
  Log::Info("Level Number: {} > {} > {} / {}", n, SaveController::GetInt(DELIVERY_BONUS_START_LEVEL_KEY),
            level.smallDeliveryBonus, level.bigDeliveryBonus);
}

// The side buttons.

void SagaMapScreen::UpdateSideButton(Node* button, int threshold, bool isUnlocked) {
  (void)threshold;
  if (!button) return;
  // The key contains the node's name, so renaming the node would have the button introduced again
  // to players who already know it.
  const std::string key = std::string(SIDE_BUTTON_UNLOCKED_KEY_PREFIX) + button->name();
  // A locked button is hidden, and one introduced before is shown at full alpha. What passes this
  // test is unlocked for the first time.
  if (SaveController::GetInt(key) != 0 || !isUnlocked) {
    button->SetActive(isUnlocked);
    if (CanvasGroup* group = button->GetComponent<CanvasGroup>(); group && isUnlocked) group->SetAlpha(1);
    return;
  }
  // Active but transparent: the introduction needs its position and copies it, and makes the
  // button itself visible at the end.
  button->SetActive(true);
  if (CanvasGroup* group = button->GetComponent<CanvasGroup>()) group->SetAlpha(0);
  _sideButtonsToUnlock.push_back(button);
}

void SagaMapScreen::UpdateSideButtons() {
  // Rebuilt on each call, so no button is queued twice. One not introduced yet has no saved key
  // and is queued again below.
  _sideButtonsToUnlock.clear();
  LevelController* levels = LevelController::instance();
  const int s = levels ? levels->numCompletedSegments : 0;
  // A threshold without a variable counts as 1, so that button opens after one completed segment.
  auto threshold = [](const std::shared_ptr<IntVariable>& variable) { return variable ? variable->Value() : 1; };
  UpdateSideButton(dailyRewardButton.get(), threshold(dailyRewardsUnlock), s >= threshold(dailyRewardsUnlock));
  UpdateSideButton(chainPopupButton.get(), threshold(chainPopupUnlock), s >= threshold(chainPopupUnlock));
  // Active includes a button that was only just queued and is still transparent.
  if (chainPopupButton && chainPopupButton->activeSelf()) {
    if (const auto chain = PopupController::GetPrefab<ChainRewardPopup>(PopupType::ChainReward)) {
      chain->SendChainRewardsReadyAnalytics();
    }
  }
  // Reaching either threshold is enough: with 3 and 5, the missions button opens at 3 segments.
  const bool missions = s >= threshold(continuousMissionsUnlock) || s >= threshold(dailyMissionUnlock);
  UpdateSideButton(missionsButton.get(), threshold(continuousMissionsUnlock), missions);
  if (challengeButton) challengeButton->SetActive(false);
  UpdateEventButtons();
}

void SagaMapScreen::UpdateEventButtons() {
  if (!_enableEventsButton) return;
  if (_eventsButton) _eventsButton->UpdateState();
  if (eventRewardButton) eventRewardButton->UpdateState();
}

void SagaMapScreen::OnUnclaimedEventAdded() {
  if (_enableEventsButton && eventRewardButton) eventRewardButton->UpdateState();
}

void SagaMapScreen::PlaySideButtonUnlock() {
  if (!_isIntroducing && !_sideButtonsToUnlock.empty()) StartRoutine(SideButtonUnlockAnimation());
}

// Introduces the first button in the queue with a copy that grows on the blocker, flies to the
// button's place and hands over to it. The three half-second steps take 1.5 seconds, and further
// buttons follow through the chain, one at a time.
Routine SagaMapScreen::SideButtonUnlockAnimation() {
  if (_sideButtonsToUnlock.empty()) co_return;
  const Ref<Node> button = _sideButtonsToUnlock.front();
  // The entry is removed before the chain goes on; left at the front, it would be picked again on
  // each pass without end.
  if (!button || !animationBlocker) {
    _sideButtonsToUnlock.erase(_sideButtonsToUnlock.begin());
    CheckNextPendingEvent();
    co_return;
  }
  _isIntroducing = true;
  Node& blocker = animationBlocker->node();
  Node& copy = Instantiate(*button, {.parent = &blocker, .position = blocker.transform().position(), .rotation = 0});
  copy.transform().SetLocalScale(0);
  if (CanvasGroup* group = copy.GetComponent<CanvasGroup>()) {
    // The copy is only for show and must not react to input. It was made from a transparent
    // button, so its alpha has to be raised.
    group->SetInteractable(false);
    group->SetAlpha(1);
  }
  copy.SetActive(true);
  blocker.SetActive(true);
  // A fade still running from an earlier introduction would work against the new one.
  Tweens::Kill(*animationBlocker);
  animationBlocker->SetAlpha(0);
  UiTweens::Fade(*animationBlocker, 0.5f, 0.5f);
  Tweens::Scale(copy, 1.25f, 0.5f);
  co_await Seconds(0.5f);
  if (button) Tweens::Move(copy, button->transform().position(), 0.5f);
  Tweens::Scale(copy, 1, 0.5f);
  co_await Seconds(0.5f);
  UiTweens::Fade(*animationBlocker, 0, 0.5f);
  co_await Seconds(0.5f);
  // The button may have been destroyed during the waits, so it is tested again before it is shown
  // and its key saved.
  if (button) {
    if (CanvasGroup* group = button->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    // Saved only after the animation: if the game ends sooner, the key is still unset and the
    // button is introduced again next time.
    SaveController::SetInt(std::string(SIDE_BUTTON_UNLOCKED_KEY_PREFIX) + button->name(), 1,
                           SaveLocation::LocalAndCloud);
  }
  blocker.SetActive(false);
  Destroy(copy);
  if (!_sideButtonsToUnlock.empty()) _sideButtonsToUnlock.erase(_sideButtonsToUnlock.begin());
  // Has to fall before the chain is called, or the next button in the queue would not be started.
  _isIntroducing = false;
  CheckNextPendingEvent();
}

}  // namespace sv
