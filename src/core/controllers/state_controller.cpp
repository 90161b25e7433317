/*
 * Routes a scene load in two stages. `Initialize` prepares the save and, through `SetUpStates`,
 * picks a state and hides the scene; two frames after `Start`, `ChooseRoute` reads that state back
 * and either opens the hub or spawns a level, whose callback shows the in-run screen. The flags
 * and the state event sit in one `LaunchState` that outlasts the scene, while `gameState` belongs
 * to the controller.
 */
#include "core/controllers/state_controller.h"

#include "core/helpers/deferred_calls.h"
#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "economy/energy/energy_controller.h"
#include "engine/animation/tween.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "garage/model/inventory.h"
#include "liveops/events/events_controller.h"
#include "liveops/missions/mission_tracker.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "run/progress/level_hand_over.h"
#include "ui/buttons/pause_button.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/transitions/whole_screen_transition.h"
#include "world/boulder/boulder.h"
#include "world/boulder/controls/controls_text.h"

namespace sv {

SV_COMPONENT(StateController);

namespace {

constexpr int FRAME_RATE = 60;
constexpr float TITLE_CARD_HOLD_SECONDS = 0.5f;
constexpr float TITLE_CARD_FADE_SECONDS = 0.5f;

// `wasLaunch` starts true and only `Start` clears it; once it is cleared, later scene loads count
// no session.
struct LaunchState {
  bool wasLaunch = true;
  int numSceneLoads = 0;
  bool isFirstGame = false;
  bool didLoseLastGame = false;
  bool isEventMode = false;
  bool isDemoMode = false;
  Event<StateController::State> stateChanged;
};

LaunchState& launch() { return Global<LaunchState>(); }

}  // namespace

bool StateController::wasLaunch() { return launch().wasLaunch; }

int StateController::numSceneLoads() { return launch().numSceneLoads; }

int StateController::sessionCount() { return SaveController::GetInt(SESSION_COUNT_KEY); }

bool StateController::isFirstGame() { return launch().isFirstGame; }

bool StateController::didLoseLastGame() { return launch().didLoseLastGame; }

void StateController::SetDidLoseLastGame(bool didLose) { launch().didLoseLastGame = didLose; }

bool StateController::isDemoMode() { return launch().isDemoMode; }

void StateController::SetDemoMode(bool isDemoMode) { launch().isDemoMode = isDemoMode; }

bool StateController::isEventMode() { return launch().isEventMode; }

void StateController::SetEventMode(bool isEventMode) {
  // A call that changes nothing ends here. The flag is already stored when the inventory, energy
  // and coins switch, so code that runs during the switch reads the new mode.
  if (std::exchange(launch().isEventMode, isEventMode) == isEventMode) return;
  Inventory::SetActiveInventory(isEventMode ? Inventory::Profile::Event : Inventory::Profile::Main);

  if (EnergyController* energy = EnergyController::instance()) {
    energy->SetActiveEnergyTracker(isEventMode ? energy->eventEnergyTracker() : energy->mainEnergyTracker());
  }

  if (CoinsController* coins = CoinsController::instance()) {
    coins->SetActiveCoins(isEventMode ? coins->eventCoins() : coins->coins());
  }
}

// A save without the key reads as `FirstGame`, so a new player gets the tutorial. The stored
// number is the enumerator's position, `Done` being 0 and `FirstGame` 1, so reordering them would
// change what existing saves mean.
StateController::TutorialState StateController::GetTutorialState() {
  return static_cast<TutorialState>(
      SaveController::GetInt(TUTORIAL_STATE_KEY, static_cast<int>(TutorialState::FirstGame)));
}

void StateController::SetTutorialState(TutorialState state) {
  SaveController::SetInt(TUTORIAL_STATE_KEY, static_cast<int>(state), SaveLocation::LocalAndCloud);
}

Event<StateController::State>& StateController::OnStateChange() { return launch().stateChanged; }

void StateController::Describe(Fields& fields) {
  fields("gameState", gameState);
  fields("firstPlayTitleCard", firstPlayTitleCard);
  fields("wholeScreenTransition", wholeScreenTransition);
  fields("controlsText", controlsText);
}

void StateController::Initialize() {
  if (wasLaunch()) CountSession();
  ++launch().numSceneLoads;
  Time::SetTimeScale(1);
  Application::SetTargetFrameRate(FRAME_RATE);
  // The wipe has to precede `SetUpStates` and the demo flag below, as both read the save.
  if (GetTutorialState() == TutorialState::FirstGame) {
    SaveController::DeleteNonEssentialKeysImmediate();
    // The events controller outlives the scene, and the event that it runs has just gone with the rest.
    if (EventsController* events = EventsController::instance()) events->ForceReload();
  }
  SetUpStates();
  SetDemoMode(SaveController::GetInt(IS_DEMO_MODE_KEY) == 1);
}

void StateController::Start() {
  Application::focusChanged().Subscribe(this, &StateController::OnFocusChanged);
  // Clearing the flag waits a frame, so that the rest of this frame still sees a launch.
  CallNextFrame(*this, [] { launch().wasLaunch = false; });
  // Both delays count from here, so the missions start one frame after the route is chosen,
  // whether or not the level's callback has run.
  CallInFrames(*this, PRIMARY_INIT_DELAY, [this] { ChooseRoute(); });
  CallInFrames(*this, SECONDARY_INIT_DELAY, [this] {
    if (auto* missions = node().GetComponent<MissionTracker>()) missions->Initialize();
  });
}

void StateController::SetGameState(State state) {
  // Set before the event is raised, so listeners that read `gameState` see the new value. Setting
  // the same state again still raises it.
  gameState = state;
  OnStateChange().Raise(state);
}

void StateController::CountSession() {
  SaveController::SetAddInt(SESSION_COUNT_KEY, 1, 0, SaveLocation::LocalAndCloud);
  Log::Info("[GameController] Session Count: {}", sessionCount());
}

void StateController::SetUpStates() {
  const TutorialState tutorial = GetTutorialState();
  const bool isRestart = LevelHandOver::IsRestart(true);
  if (isRestart) return SetUpRestart();
  if (tutorial == TutorialState::FirstGame) return SetUpFirstGame();
  if (tutorial == TutorialState::FirstLootbox || tutorial == TutorialState::Garage) {
    const Ref<UIController> ui = UIController::instance();
    // This only sets a flag: the load still goes to the hub, where `StartUI` opens the map two
    // frames later.
    if (const Ref<SagaMapScreen> map = ui ? ui->screenSagaMap<SagaMapScreen>() : nullptr)
      map->forcePlayerToGarage = true;
  }
  SetUpMainMenu();
}

void StateController::SetUpRestart() {
  SetGameState(State::GameRunning);
  SaveController::SetAddInt(NUM_GAMES_KEY, 1, 0, SaveLocation::LocalAndCloud);
  // Released in `OnLevelSpawned`, once the level exists.
  if (wholeScreenTransition) wholeScreenTransition->Block(true);
}

void StateController::SetUpFirstGame() {
  SetGameState(State::GameRunning);
  if (controlsText) controlsText->ShowTutorialMode();
  SoundManager::SetWasMenu(true);
  if (firstPlayTitleCard) firstPlayTitleCard->node().SetActive(true);
  // The title card hides the scene instead, and `OnFirstLevelSpawned` fades it without touching
  // the transition.
  if (wholeScreenTransition) wholeScreenTransition->Disable();
}

void StateController::SetUpMainMenu() {
  SetGameState(State::MainMenu);
  if (Boulder* boulder = Boulder::Instance()) boulder->DisablePhysics();
  if (wholeScreenTransition) wholeScreenTransition->Block(true);
}

// Only `GameRunning` leads to a level. The tutorial state is read afresh to tell the first game
// from an ordinary run.
void StateController::ChooseRoute() {
  if (gameState != State::GameRunning) return StartUI();
  GetTutorialState() == TutorialState::FirstGame ? StartFirstGame() : StartGame();
}

void StateController::StartFirstGame() {
  LevelController* levels = LevelController::instance();
  // With no level controller the callback runs at once, so the screen still opens.
  if (!levels) return OnFirstLevelSpawned();
  levels->InstantiateLevel(true, true, [this] { OnFirstLevelSpawned(); });
}

void StateController::OnFirstLevelSpawned() {
  launch().isFirstGame = true;
  if (const auto ui = UIController::instance()) ui->SetActiveScreen(ScreenType::InGame);
  if (firstPlayTitleCard) FadeOutTitleCard();
}

// The caller must have checked the card. Unscaled time keeps the fade going at a time scale of 0.
// With 0.5 seconds of hold and 0.5 of fade, the card is deactivated one second after the spawn.
void StateController::FadeOutTitleCard() {
  CanvasGroup* card = firstPlayTitleCard.get();
  Tweens::Value(*card, card->alpha(), 0, TITLE_CARD_FADE_SECONDS, [card](float alpha) { card->SetAlpha(alpha); })
      .SetDelay(TITLE_CARD_HOLD_SECONDS)
      .Unscaled()
      .OnComplete([card] { card->node().SetActive(false); });
}

void StateController::StartGame() {
  launch().isFirstGame = false;
  // Both keys go before the level is built, so the spawn finds neither.
  SaveController::DeleteKey(FREE_BOULDER_UPGRADE_TYPE_KEY);
  SaveController::DeleteKey(FREE_WEAPON_UPGRADE_WEAPON_KEY);
  LevelController* levels = LevelController::instance();
  if (!levels) return OnLevelSpawned();
  levels->InstantiateLevel(false, false, [this] { OnLevelSpawned(); });
}

void StateController::OnLevelSpawned() {
  if (const auto ui = UIController::instance()) ui->SetActiveScreen(ScreenType::InGame);
  if (wholeScreenTransition) wholeScreenTransition->PlayUnblockAnimation();
}

void StateController::StartUI() {
  const auto ui = UIController::instance();
  // Both are required: without a transition the screen is not changed either.
  if (!ui || !wholeScreenTransition) return;
  ui->SetActiveScreen(ScreenType::SagaMap);
  wholeScreenTransition->PlayUnblockAnimation();
}

void StateController::ReturnToHub() {
  if (firstPlayTitleCard) firstPlayTitleCard->node().SetActive(false);
  // This comes first because it blocks the transition that `StartUI` then releases. Unlike at a
  // launch, no frames pass in between.
  SetUpMainMenu();
  StartUI();
}

void StateController::OnFocusChanged(bool hasFocus) {
  const Boulder* boulder = Boulder::Instance();
  // A missing boulder does not prevent the pause, but a dead one does. When focus returns, this
  // handler restores only the sound and does not resume the run.
  if (!hasFocus && gameState == State::GameRunning && !(boulder && boulder->dead)) PauseRun();
  if (const auto sound = SoundManager::Instance()) hasFocus ? sound->UnmuteAudio() : sound->MuteAudio();
}

void StateController::PauseRun() {
  if (const Ref<PauseButton> button = FindRunPauseButton()) button->Pause();
}

Ref<PauseButton> StateController::FindRunPauseButton() {
  const auto ui = UIController::instance();
  const auto screen = ui ? ui->FindScreen(ScreenType::InGame) : nullptr;
  return screen ? screen->node().GetComponentInChildren<PauseButton>(Include::Inactive) : nullptr;
}

}  // namespace sv
