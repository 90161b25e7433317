// The autopilot: `run` plays the current run to its end, and `campaign` plays on until a level is completed.

#include "command.h"
#include "core/controllers/state_controller.h"
#include "driver.h"
#include "economy/coins_controller.h"
#include "engine/base/enum_names.h"
#include "engine/physics/body.h"
#include "hand.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "run/levels/death_condition.h"
#include "run/ui/continue_popup.h"
#include "screen.h"
#include "ui/popups/base_popup.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

/// Longer than any level takes at a crawl.
constexpr double LONGEST_RUN_SECONDS = 600;
/// How long a player waits on a screen that wants nothing before giving up on it.
constexpr double LONGEST_IDLE_SECONDS = 30;
constexpr int MOST_RUNS_ON_A_LEVEL = 30;
constexpr float STUCK_SPEED = 2;
constexpr double STUCK_SECONDS = 1.5;

using State = StateController::State;

State GameState() {
  const StateController* state = StateController::instance();
  return state ? state->gameState : State::MainMenu;
}

bool IsOpen(const char* popupName) {
  for (const BasePopup* popup : Scenes::FindAll<BasePopup>()) {
    if (popup->node().name() == popupName && popup->isOpen()) return true;
  }
  return false;
}

/// Taps the first of the targets that a finger can reach; false when none can be.
bool TapAny(Hand& hand, std::initializer_list<const char*> targets) {
  for (const char* target : targets) {
    if (const std::optional<Vec2> point = Screen::FindPoint(target)) {
      hand.Tap(*point);
      return true;
    }
  }
  return false;
}

struct RunResult {
  bool won = false;
  double seconds = 0;
  float distance = 0;
  int kills = 0;
  DeathCondition deathCondition = DeathCondition::None;
};

/// Holds the throttle, jumps out of dips, and declines every continue.
RunResult PlayRun(Driver& driver) {
  if (GameState() != State::GameRunning) throw CommandError("no run is going on");
  Hand hand(driver);
  const double start = driver.elapsedSeconds();
  double stuckSince = -1;
  hand.SetKey(Key::Right, true);
  while (GameState() == State::GameRunning) {
    if (driver.elapsedSeconds() - start > LONGEST_RUN_SECONDS) {
      hand.SetKey(Key::Right, false);
      throw CommandError(fmt::format("the run has not ended after {} s", LONGEST_RUN_SECONDS));
    }
    if (IsOpen("ContinuePopup")) {
      TapAny(hand, {"ContinuePopup/Panel/Buttons/Decline"});
    } else if (const Boulder* boulder = Boulder::Instance(); boulder && !boulder->dead) {
      const bool isSlow = boulder->rigid2d().speed() < STUCK_SPEED;
      if (!isSlow) stuckSince = -1;
      if (isSlow && stuckSince < 0) stuckSince = driver.elapsedSeconds();
      if (isSlow && driver.elapsedSeconds() - stuckSince > STUCK_SECONDS) {
        TapAny(hand, {"Abilities/Jump"});
        stuckSince = -1;
      }
    }
    driver.RunFrames(5);
  }
  hand.SetKey(Key::Right, false);

  RunResult result{.won = GameState() == State::GameCompleted, .seconds = driver.elapsedSeconds() - start};
  if (const LevelController* levels = LevelController::instance()) {
    result.kills = levels->killedZombies;
    result.deathCondition = levels->deathCondition;
    const Vec2 startPoint = levels->startPoint();
    if (const Boulder* boulder = Boulder::Instance())
      result.distance = boulder->transform().position().x - startPoint.x;
  }
  return result;
}

const Command RUN("run", [](Driver& driver, Arguments& arguments, Json& answer) {
  arguments.Finish();
  const RunResult result = PlayRun(driver);
  answer["won"] = result.won;
  answer["distance"] = result.distance;
  answer["seconds"] = result.seconds;
  answer["kills"] = result.kills;
  answer["deathCondition"] = EnumName(result.deathCondition);
});

bool IsCompleted(int level) {
  LevelController* levels = LevelController::instance();
  if (!levels) return false;
  if (level == 0) return StateController::GetTutorialState() != StateController::TutorialState::FirstGame;
  return levels->progress().IsLevelCompleted(level);
}

ScreenType ActiveScreen() {
  const Ref<UIController> ui = UIController::instance();
  return ui ? ui->currentActiveScreen : ScreenType::None;
}

bool IsOnQuietHub() {
  const Ref<UIController> ui = UIController::instance();
  const bool anyPopup =
      std::ranges::any_of(Scenes::FindAll<BasePopup>(), [](const BasePopup* p) { return p->isOpen(); });
  const Ref<SagaMapScreen> map = ui ? ui->screenSagaMap<SagaMapScreen>() : nullptr;
  return ActiveScreen() == ScreenType::SagaMap && GameState() == State::MainMenu && ui && !ui->isAnimating() &&
         !anyPopup && (!map || map->isChainIdle());
}

/// Whatever a player would tap to get on: popups first, then the results, then the hub's play button.
bool MoveOn(Hand& hand) {
  return TapAny(hand, {"RunChestPopup/Claim", "RunChestPopup/Panel/Buttons/Claim", "Panel/Buttons/Claim",
                       "Panel/Buttons/Collect", "Panel/Buttons/Continue", "Panel/Buttons/NoThanks", "Panel/Close",
                       "TapAnywhere", "ResultsScreen/Content/Home"});
}

const Command CAMPAIGN("campaign", [](Driver& driver, Arguments& arguments, Json& answer) {
  const int target = ToInt(arguments.TakeAmount("LEVEL"));
  arguments.TakeFlag("--no-upgrades");  // Nothing is bought yet. TODO(#7): buy and equip in the garage unless set.
  arguments.Finish();
  Hand hand(driver);
  answer["runs"] = Json::array();
  std::map<int, int> runsOnLevel;
  double idleSince = driver.elapsedSeconds();
  // A run's coins are those that its results and chest paid, so they are counted up to the next run.
  const auto balance = [] { return CoinsController::instance() ? CoinsController::instance()->coins().Get() : 0; };
  int coinsBefore = balance();
  bool isRunOpen = false;
  const auto closeLastRun = [&] {
    if (isRunOpen) answer["runs"].back()["coins"] = balance() - coinsBefore;
    isRunOpen = false;
  };

  while (true) {
    if (IsCompleted(target) && IsOnQuietHub()) return closeLastRun();
    if (GameState() == State::GameRunning && ActiveScreen() == ScreenType::InGame) {
      LevelController* levels = LevelController::instance();
      const bool isTutorial = StateController::GetTutorialState() == StateController::TutorialState::FirstGame;
      const int level = isTutorial ? 0 : levels ? levels->selectedLevelNumber : -1;
      if (++runsOnLevel[level] > MOST_RUNS_ON_A_LEVEL) {
        throw CommandError(fmt::format("level {} is not completed after {} runs", level, MOST_RUNS_ON_A_LEVEL));
      }
      closeLastRun();
      coinsBefore = balance();
      const RunResult result = PlayRun(driver);
      answer["runs"].push_back({{"level", level}, {"won", result.won}, {"seconds", result.seconds}, {"coins", 0}});
      isRunOpen = true;
      idleSince = driver.elapsedSeconds();
      continue;
    }
    const auto isRunStarted = [] { return GameState() == State::GameRunning && ActiveScreen() == ScreenType::InGame; };
    if (IsOpen("BoosterPopup")) {
      // The roulette: a free spin when there is one, else the run starts without a booster.
      if (TapAny(hand, {"BoosterPopup/Panel/Buttons/FreeSpin", "BoosterPopup/Panel/Buttons/Continue"})) {
        idleSince = driver.elapsedSeconds();
        driver.RunUntil(isRunStarted, 10);
        continue;
      }
    } else if (IsOnQuietHub()) {
      closeLastRun();
      if (TapAny(hand, {"SagaMapScreen/Content/Play"})) {
        idleSince = driver.elapsedSeconds();
        driver.RunUntil([&] { return isRunStarted() || IsOpen("BoosterPopup"); }, 10);
        continue;
      }
    } else if (MoveOn(hand)) {
      idleSince = driver.elapsedSeconds();
    }
    if (driver.elapsedSeconds() - idleSince > LONGEST_IDLE_SECONDS) {
      throw CommandError(fmt::format("stuck on {} for {} s", EnumName(ActiveScreen()), LONGEST_IDLE_SECONDS));
    }
    driver.RunFrames(10);
  }
});

}  // namespace
}  // namespace sv
