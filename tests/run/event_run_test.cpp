// An event run, from the play button in event mode to the run chest: it costs the event's tickets and pays into the
// event's coins and inventory, and its best progress and score belong to the event.

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "economy/chest/run_chest_popup.h"
#include "economy/coins_controller.h"
#include "economy/energy/buy_energy_popup.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "liveops/events/event_info.h"
#include "liveops/events/events_controller.h"
#include "map/saga_map_screen.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/ui/go_button.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

using State = StateController::State;

// The tests go in by the hub's own play button, so tickets, level choice and rewards pass through
// the same steps as in a real run. The static helpers look up the controllers at each call, which
// keeps them valid after a relaunch.
class EventRunTest : public GameTest {
 protected:
  /// A player past the tutorial with 400 coins of their own, on the hub in event mode once the event has started.
  void LaunchIntoEvent() {
    // The offer is switched off before the launch, so that pressing play leads straight to the
    // run.
    Content::Override("Variables/Run/BoosterOfferEnabled", "value", "0");
    LaunchGame({{"PLAYER_COINS", 400}});
    // Event mode is switched on only after the event has settled, since play needs a current event
    // to choose its level.
    WaitForEvent();
    StateController::SetEventMode(true);
  }

  void WaitForEvent() {
    SettleEvents();
    for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  }

  static EventInfo& event() { return *EventsController::instance()->eventInfo(); }
  static LevelController& levels() { return *LevelController::instance(); }
  static int tickets() { return EnergyController::instance()->eventEnergyTracker()->energy(); }
  static int eventCoins() { return CoinsController::instance()->eventCoins().Get(); }
  static int mainCoins() { return CoinsController::instance()->coins().Get(); }

  static GoButton& play() {
    // Inactive nodes are searched too, so the button is found even while the hub keeps it hidden.
    auto* button =
        UIController::instance()->screenSagaMap()->node().GetComponentInChildren<GoButton>(Include::Inactive);
    if (!button) throw std::runtime_error("no play button");
    return *button;
  }

  void PlayFromHub() {
    play().OnClick();
    WaitForRunStart();
  }

  /// Carries the boulder on, a few metres a frame so that the course is laid ahead of it, and lets the avalanche have
  /// it there.
  void DieAtProgress(float progress) {
    LevelManager& level = *levels().currentLevelManager;
    // Progress counts in checkpoints, so 2.5 is halfway between the second and the third; the
    // level turns it into an x.
    const float target = level.ComputeXFromProgress(progress);
    Body& body = Boulder::Instance()->rigid2d();
    // From x 10 to a target of 32 the steps are 10, 15, 20, 25 and 30, and the line after the loop
    // sets 32 itself. The height is read afresh and raised by 2 each time, and the speed is
    // cleared so that the boulder doesn't run on between steps.
    for (float x = body.position().x; x < target; x += 5) {
      body.SetPosition({x, body.position().y + 2});
      body.SetVelocity({0, 0});
      RunFrames();
    }
    body.SetPosition({target, body.position().y + 2});
    // Two frames at the target let the level take note of the progress before the death ends the
    // run.
    RunFrames(2);
    Boulder::Instance()->SetDead(false, 0, DeathCondition::Avalanche);
    RunFrames(3);
  }
};

TEST_F(EventRunTest, ARunPlaysTheEventsLevelAndPaysIntoTheEventOnly) {
  LaunchIntoEvent();
  const int ticketsBefore = tickets(), coinsBefore = eventCoins();
  // The campaign's saved inventory is kept as text, so that any change to it shows in the
  // comparison after the chest.
  const std::string mainInventory = Prefs::GetString("INVENTORY");
  PlayFromHub();
  EXPECT_EQ(tickets(), ticketsBefore - EnergyController::instance()->playLevelEnergyCost());
  EXPECT_EQ(levels().selectedLevelNumber, LevelController::EVENT_LEVEL_NUMBER);
  ASSERT_NE(levels().selectedGameLevel, nullptr);
  EXPECT_EQ(levels().selectedGameLevel->levelName, event().levelName);
  // The event's level is not saved as the campaign's selection, which would otherwise send the
  // player to it after leaving event mode.
  EXPECT_FALSE(SaveController::HasKey("SELECTED_LEVEL_NUMBER"));

  DieAtProgress(2.5f);
  ASSERT_EQ(StateController::instance()->gameState, State::GameOver);
  // The tolerance allows for the little the boulder moves in the frames between its last placing
  // and its death.
  EXPECT_NEAR(event().eventProgress(), 2.5f, 0.2f);
  EXPECT_TRUE(Logged(fmt::format("[EventsController] Sending score: {}",
                                 FloorToInt(levels().ComputeDistanceTravelledInfiniteLevel()))));
  // At progress 2.5 the checkpoints with index 0 and 1 are behind the boulder. Their rewards wait
  // here until the chest claims them.
  EXPECT_EQ(levels().progress().unclaimedEventLevelRewards, (std::vector<int>{0, 1}));
  EXPECT_EQ(Prefs::GetString("LEVEL_PROGRESS").find("2.5"), std::string::npos) << "the campaign's record is untouched";

  // Long enough for the end of the run to play out and the chest to open without a tap.
  RunSeconds(12);
  RunChestPopup& chest = *PopupController::instance()->runChestPopup();
  EXPECT_TRUE(chest.isOpen());
  EXPECT_EQ(Prefs::GetString("CLAIMED_EVENT_LEVEL_REWARDS"), "[0,1]");
  EXPECT_GT(eventCoins(), coinsBefore);
  EXPECT_EQ(tickets(), ticketsBefore - 1) << "a paid run's chest asks for no ticket";
  EXPECT_EQ(mainCoins(), 400);
  EXPECT_TRUE(Inventory::eventInventory()->OwnsWeaponOfType(WeaponType::Shotgun, false));
  EXPECT_EQ(Prefs::GetString("INVENTORY"), mainInventory);
  std::vector<Sprite> shown;
  for (const Image* image : chest.node().GetComponentsInChildren<Image>()) shown.push_back(image->sprite());
  // Both counts are needed: one event coin alone would not rule out an ordinary coin tile next to
  // it.
  EXPECT_TRUE(std::ranges::count(shown, Sprite::Find("ui/icons/event_coin")) == 1 &&
              std::ranges::count(shown, Sprite::Find("items/loot/coins_large")) == 0)
      << "the coin tile shows what it pays";

  // A relaunch continues the event with what it won; its chests of the first two checkpoints have paid.
  const int won = eventCoins();
  const float best = event().eventProgress();
  RelaunchGame();
  WaitForEvent();
  EXPECT_EQ(eventCoins(), won);
  EXPECT_EQ(mainCoins(), 400);
  EXPECT_FLOAT_EQ(event().eventProgress(), best);
  StateController::SetEventMode(true);
  PlayFromHub();
  // Progress 1.5 passes only checkpoint 0, which was claimed before the relaunch, so nothing new
  // waits. It also lies below the first run's best of about 2.5.
  DieAtProgress(1.5f);
  EXPECT_TRUE(levels().progress().unclaimedEventLevelRewards.empty());
  EXPECT_FLOAT_EQ(event().eventProgress(), best) << "a shorter run keeps the best";
}

TEST_F(EventRunTest, WithoutATicketPlayOffersMore) {
  LaunchIntoEvent();
  EnergyTracker& pool = *EnergyController::instance()->eventEnergyTracker();
  // Spending whatever the pool holds leaves it at 0, whatever number of tickets the event starts
  // with.
  pool.UseEnergy(pool.energy(), "test");
  play().OnClick();
  RunSeconds(1);
  EXPECT_TRUE(PopupController::instance()->buyEnergyPopup()->isOpen());
  EXPECT_FALSE(SaveController::HasKey("SELECTED_LEVE_NAME"));
}

TEST_F(EventRunTest, BeforeTheEventHasLoadedPlaySpendsNoTicket) {
  // Offline the saved pool is there, but no event is decided.
  isOnline = false;
  Content::Override("Variables/Run/BoosterOfferEnabled", "value", "0");
  LaunchGame({{"EVENT_ENERGY", std::string(R"({"amount":3,"maxEnergy":5})")}});
  // `WaitForEvent` isn't used, as no event is going to settle here; only the interface has to come
  // to rest.
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  StateController::SetEventMode(true);
  play().OnClick();
  RunSeconds(1);
  // Three tickets would pay for a run, so the refusal comes from the missing event and not from an
  // empty pool.
  EXPECT_EQ(tickets(), 3);
  EXPECT_FALSE(SaveController::HasKey("SELECTED_LEVE_NAME"));
  EXPECT_TRUE(Logged("[GoButton] There is no current event to play."));
}

}  // namespace
}  // namespace sv
