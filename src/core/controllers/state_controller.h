#pragma once

#include "core/controllers/base_controller.h"

namespace sv {

class CanvasGroup;
class ControlsText;
class PauseButton;
class WholeScreenTransition;

/// Decides whether this load of the gameplay scene shows the hub, a run or the tutorial's first game, and owns the
/// state that the rest of the game goes by. What is static here lasts across scene loads.
class StateController : public GenericBaseController<StateController> {
 public:
  enum class State { MainMenu, GameRunning, GameCompleted, GameOver, GameIntro };
  /// Stored by number. `FirstLootbox` and `Garage` only come from older saves.
  enum class TutorialState { Done, FirstGame, FirstLootbox, Garage };

  static constexpr std::string_view TUTORIAL_STATE_KEY = "TUTORIAL_STATE";
  static constexpr std::string_view IS_DEMO_MODE_KEY = "IS_DEMO_MODE";
  static constexpr std::string_view SHOW_DEBUG_CONSOLE = "SHOW_DEBUG_CONSOLE";
  static constexpr std::string_view SESSION_COUNT_KEY = "SESSION_COUNT";
  static constexpr std::string_view NUM_GAMES_KEY = "NUM_GAMES";
  static constexpr std::string_view FREE_BOULDER_UPGRADE_TYPE_KEY = "FREE_BOULDER_UPGRADE_TYPE";
  static constexpr std::string_view FREE_WEAPON_UPGRADE_WEAPON_KEY = "FREE_WEAPON_UPGRADE_WEAPON";
  /// Frames after the start.
  static constexpr int PRIMARY_INIT_DELAY = 2;
  static constexpr int SECONDARY_INIT_DELAY = 3;
  /// No step waits this long.
  static constexpr int TERTITARY_INIT_DELAY = 4;

  /// True until the second frame of the launch's first gameplay scene.
  static bool wasLaunch();
  static int numSceneLoads();
  static int sessionCount();
  /// From the moment the tutorial's level has spawned until an ordinary run starts.
  static bool isFirstGame();
  static bool didLoseLastGame();
  static void SetDidLoseLastGame(bool didLose);
  /// Read from the save again at every load; setting it stores nothing.
  static bool isDemoMode();
  static void SetDemoMode(bool isDemoMode);
  static bool isEventMode();
  /// Switches the active inventory, energy and coins together.
  static void SetEventMode(bool isEventMode);

  static TutorialState GetTutorialState();
  static void SetTutorialState(TutorialState state);
  static bool IsTutorialActive() { return GetTutorialState() != TutorialState::Done; }

  static Event<State>& OnStateChange();
  /// The in-run screen's, which pauses the run; empty in a scene without one.
  static Ref<PauseButton> FindRunPauseButton();
  /// False in a scene without a state controller.
  static bool IsGameRunning() { return instance() && instance()->gameState == State::GameRunning; }

  void Describe(Fields& fields) override;
  int priority() const override { return 20; }
  void Initialize() override;
  void Start() override;

  /// Stores the state and announces it.
  void SetGameState(State state);

  void StartFirstGame();
  void StartGame();
  void StartUI();
  /// For a run that cannot start: the hub, as at a launch, without the first game's title card.
  void ReturnToHub();

  State gameState = State::MainMenu;
  /// May be absent.
  Ref<WholeScreenTransition> wholeScreenTransition;

 private:
  void CountSession();
  void SetUpStates();
  void SetUpRestart();
  void SetUpFirstGame();
  void SetUpMainMenu();
  void ChooseRoute();
  void OnFirstLevelSpawned();
  void OnLevelSpawned();
  void FadeOutTitleCard();
  void OnFocusChanged(bool hasFocus);
  void PauseRun();

  Ref<CanvasGroup> firstPlayTitleCard;
  Ref<ControlsText> controlsText;
};

}  // namespace sv
