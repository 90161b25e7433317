#include "liveops/events/events_controller.h"

#include <fstream>
#include <functional>

#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "economy/coins_controller.h"
#include "economy/energy/energy_controller.h"
#include "engine/net/network.h"
#include "engine/storage/data_folder.h"
#include "gamedata/backend/backend_loader.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "liveops/events/event_info.h"
#include "server/operations.h"
#include "support/game_test.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_type.h"

namespace sv {
namespace {

constexpr int DAY = 86400;
/// The Monday on which the authored event's cycle holding the tests' start began.
constexpr int CYCLE_START = 1893369600;  // 2029-12-31T00:00:00Z

/// Each test plays against the game's own service, with the authored event unless an operator replaces it.
class EventsControllerTest : public GameTest {
 protected:
  static EventsController& events() { return *EventsController::instance(); }
  static Json Saved(std::string_view key) { return Json::parse(Prefs::GetString(key)); }
  static int EventCoins() { return CoinsController::instance()->eventCoins().Get(); }
  static EnergyTracker& EventPool() { return *EnergyController::instance()->eventEnergyTracker(); }

  /// As an operator would.
  static void SetServerEvent(Json customData) {
    server::Operations(DataFolder::path()).SetCatalogEntry("ACTIVE_EVENT_1_4", customData.dump());
  }

  static Json AuthoredEvent() {
    std::ifstream file(SCARVALE_SOURCE_DIR "/content/server/catalog.json");
    return Json::parse(file)["ACTIVE_EVENT_1_4"];
  }

  bool RunUntil(const std::function<bool()>& isDone, double seconds = 20) {
    for (double passed = 0; !isDone(); passed += FRAME_SECONDS) {
      if (passed > seconds) return false;
      RunFrames();
    }
    return true;
  }

  /// Until the load has decided and every rank it asked for has come.
  bool Settle() {
    return RunUntil([] {
             return !events().isLoading() && BackendLoader::instance()->isLoggedIn() && events().endedEvents().empty();
           }) &&
           (RunSeconds(0.5), true);
  }

  void PassDays(int days) { Time::SetWallClock(Time::wallClock() + days * DAY); }

  static size_t CountLogged(std::string_view text) {
    size_t count = 0;
    for (const LogLine& line : Log::recent()) count += line.text.find(text) != std::string::npos;
    return count;
  }
};

TEST_F(EventsControllerTest, ANewPlayerGetsAFreshEventThatALaunchInTheSameWeekContinues) {
  LaunchGame();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(events().isEventActive());
  const EventInfo& started = *events().eventInfo();
  EXPECT_EQ(started.id, "BLOSSOM_RUSH");
  EXPECT_EQ(started.startDate, CYCLE_START);
  EXPECT_GT(started.startingCoins, 0);
  EXPECT_EQ(EventCoins(), started.startingCoins);
  EXPECT_EQ(EventPool().energy(), 5);
  EXPECT_EQ(Saved("EVENTS_INVENTORY")["items"].size(), 3u);
  EXPECT_EQ(Prefs::GetInt("HAS_SHOWN_EVENT_KEY"), 0);
  EXPECT_EQ(Saved("ACTIVE_EVENT_1_4")["startDate"], CYCLE_START);
  EXPECT_TRUE(DataFolder::Exists("EventData/eventimage.png"));

  // What the player did in the event stays; each progress write is saved at once.
  events().eventInfo()->SetEventProgress(0.5f);
  EXPECT_EQ(Saved("ACTIVE_EVENT_1_4")["eventProgress"], 0.5);
  CoinsController::instance()->eventCoins().Set(700);
  EventPool().UseEnergy(2, "test");
  Prefs::Set("HAS_SHOWN_EVENT_KEY", 1);
  Json changed = AuthoredEvent();
  changed["maxEnergy"] = 8;
  SetServerEvent(changed);

  Time::SetWallClock(Time::wallClock() + 60);
  RelaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("[EventsController] Event is still active."));
  EXPECT_EQ(events().eventInfo()->eventProgress(), 0.5f);
  EXPECT_EQ(EventCoins(), 700);
  EXPECT_EQ(EventPool().energy(), 3);
  EXPECT_EQ(EventPool().maxEnergy(), 8);
  EXPECT_EQ(Saved("EVENTS_INVENTORY")["items"].size(), 3u);
  EXPECT_EQ(Prefs::GetInt("HAS_SHOWN_EVENT_KEY"), 0);

  // A running event whose pool was lost gets a fresh one rather than none.
  Prefs::DeleteKey("EVENT_ENERGY");
  RelaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(EventPool().energy(), 5);
  EXPECT_EQ(EventCoins(), 700);
}

// A player who reaches the event has the main game's 5-slot machine with a Cargo lock; none of it is the event's.
TEST_F(EventsControllerTest, AFreshEventHoldsOnlyItsOwnMachineAndWeaponsAndAllOfThemGoOn) {
  const std::string mainRecord = R"({"items": [{"i": 9, "l": 1, "s": 0, "t": 1}, {"i": 8, "l": 11, "s": 1, "t": 2}],
    "machines": [{"i": "Machine-5slot-Standard", "s": [{"i": 0, "p": false}], "l": 1, "e": true}], "shards": [],
    "stats": [{"t": 0, "i": 0, "m": 41}, {"t": 2, "i": 0, "m": 41}, {"t": 3, "i": 0, "m": 16},
              {"t": 5, "i": 0, "m": 36}, {"t": 8, "i": 0, "m": 51}, {"t": 10, "i": 0, "m": 41}]})";
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4,5]"},
              {"COMPLETED_LEVELS", "[1,2,3,4]"},
              {"UNLOCK_AD_BOULDER_SLOT", 2},
              {"INVENTORY", mainRecord}});
  ASSERT_TRUE(Settle());
  const Json mainMachines = Saved("INVENTORY")["machines"];
  const auto layout = [] {
    std::string names;
    for (const auto& weapon : Inventory::eventInventory()->equippedWeapons()) {
      names += (names.empty() ? "" : " ") + (weapon ? WeaponTypeName(weapon->type()) : "-");
    }
    return names;
  };

  Inventory& event = *Inventory::eventInventory();
  ASSERT_EQ(event.machines().size(), 1u);
  EXPECT_EQ(event.equippedMachine()->id(), "Machine-4slot-Event");
  EXPECT_TRUE(event.equippedMachine()->lockedSlots().empty());
  EXPECT_EQ(event.DebugAllWeapons(), "Spikes[1], Rockets[1], Machine Gun[1], ");
  EXPECT_EQ(layout(), "- - - -");
  const Inventory::Weapons starting = event.weapons();
  for (int slot = 0; slot < std::ssize(starting); ++slot) starting[slot]->EquipWeapon(slot, true);
  EXPECT_EQ(layout(), "Spikes Rocket MachineGun -");

  RelaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Inventory::eventInventory()->machines().size(), 1u);
  EXPECT_EQ(layout(), "Spikes Rocket MachineGun -");
  EXPECT_EQ(Saved("INVENTORY")["machines"], mainMachines);
  EXPECT_EQ(Inventory::mainInventory().equippedMachine()->id(), "Machine-5slot-Standard");
}

TEST_F(EventsControllerTest, AWeekLaterTheCyclePaysByRankOnceAndTheNextStartsAfresh) {
  LaunchGame();
  ASSERT_TRUE(Settle());
  events().SendScore(420);
  events().eventInfo()->SetEventProgress(0.75f);
  CoinsController::instance()->eventCoins().Set(10);
  ASSERT_TRUE(RunUntil([] { return BackendLoader::instance()->queuedScores().empty(); }));

  PassDays(7);
  RelaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("[EventsController] Event has ended. Give rewards."));
  ASSERT_EQ(events().unclaimedEvents().size(), 1u);
  const EventInfo ended = *events().unclaimedEvents()[0];
  EXPECT_EQ(ended.startDate, CYCLE_START);
  EXPECT_EQ(ended.endEventRank, 1);
  EXPECT_EQ(ended.GetRankReward(ended.endEventRank)->coinReward, 3000);
  EXPECT_FALSE(Prefs::HasKey("ENDED_EVENTS"));
  EXPECT_EQ(Saved("UNCLAIMED_EVENTS")[0]["endEventRank"], 1);

  const EventInfo& next = *events().eventInfo();
  EXPECT_EQ(next.startDate, CYCLE_START + 7 * DAY);
  EXPECT_EQ(next.eventProgress(), 0);
  EXPECT_EQ(EventCoins(), next.startingCoins);

  // A later load in the same launch neither ends the old cycle again nor restarts the new one, whether it reads the
  // save again or goes by what it decided, as the event button's load does.
  CoinsController::instance()->eventCoins().Set(20);
  events().LoadEvents();
  ASSERT_TRUE(Settle());
  events().ForceReload();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(events().unclaimedEvents().size(), 1u);
  EXPECT_EQ(EventCoins(), 20);
  EXPECT_EQ(CountLogged("Event has ended. Give rewards."), 1u);
  EXPECT_FALSE(Logged("No existing event."));

  events().SetEventAsClaimed(ended);
  EXPECT_FALSE(Prefs::HasKey("UNCLAIMED_EVENTS"));
  // A second answer for the cycle, from a request that was still on its way, offers nothing again.
  events().GetEventEndLeaderboardRank(std::make_shared<EventInfo>(ended));
  RunSeconds(1);
  EXPECT_TRUE(events().unclaimedEvents().empty());
  EXPECT_FALSE(Prefs::HasKey("UNCLAIMED_EVENTS"));
  RelaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(events().unclaimedEvents().empty());
}

TEST_F(EventsControllerTest, ARankAnswerSettlesItsOwnCycleAndIsHeardLast) {
  LaunchGame();
  ASSERT_TRUE(Settle());
  // Two ended cycles of one event: the older one's board cannot be asked, the newer one's has no score of the player.
  EventInfo unreachable = *events().eventInfo();
  unreachable.leaderboardKey = "NO_SUCH_BOARD";
  unreachable.startDate = CYCLE_START - 14 * DAY;
  EventInfo unscored = *events().eventInfo();
  unscored.startDate = CYCLE_START - 7 * DAY;
  Prefs::SetString("ENDED_EVENTS", Dump(Json::array({unreachable.ToJSONNode(), unscored.ToJSONNode()})));

  std::vector<std::pair<size_t, int>> heard;
  const Object listener;
  events().EventUnclaimedAdded.Subscribe(
      &listener, [&] { heard.emplace_back(events().unclaimedEvents().size(), events().endedEvents().size()); });
  events().ForceReload();
  ASSERT_TRUE(RunUntil([] { return events().endedEvents().size() == 1; }));
  RunSeconds(0.5);

  // Rank 0 is heard too, once its record has already gone again.
  EXPECT_EQ(heard, (std::vector<std::pair<size_t, int>>{{0, 1}}));
  EXPECT_TRUE(events().unclaimedEvents().empty());
  ASSERT_EQ(events().endedEvents().size(), 1u);
  EXPECT_EQ(events().endedEvents()[0]->startDate, unreachable.startDate);
  EXPECT_EQ(Saved("ENDED_EVENTS").size(), 1u);
}

TEST_F(EventsControllerTest, ALoadThatStartsNoEventStillEndsTheWait) {
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    const char* logged;
  };
  for (const Case& test : {
           Case{"inactive", [](Json& event) { event["isActive"] = 0; }, ""},
           Case{"malformed", [](Json& event) { event.erase("seed"); }, "The server's event cannot be read: "},
           Case{"mistyped", [](Json& event) { event["startingWeapons"] = 3; }, "The server's event cannot be read: "},
       }) {
    Relaunch();
    Json event = AuthoredEvent();
    test.change(event);
    SetServerEvent(event);
    LaunchGame();
    ASSERT_TRUE(Settle()) << test.what;
    int heard = 0;
    const Object listener;
    events().EventStateChange.Subscribe(&listener, [&] { ++heard; });
    events().ForceReload();
    ASSERT_TRUE(Settle()) << test.what;
    EXPECT_EQ(heard, 1) << test.what;
    EXPECT_FALSE(events().isEventActive()) << test.what;
    EXPECT_EQ(events().eventInfo(), nullptr) << test.what;
    EXPECT_FALSE(Prefs::HasKey("ACTIVE_EVENT_1_4")) << test.what;
    EXPECT_TRUE(Logged(test.logged)) << test.what;
  }
}

TEST_F(EventsControllerTest, AnEventThatIsOverStartsNothingAndASavedCycleWithoutADateGoesOn) {
  Json over = AuthoredEvent();
  over["isActive"] = 0;
  SetServerEvent(over);
  LaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(events().isEventActive());
  EXPECT_EQ(events().eventInfo(), nullptr);
  EXPECT_FALSE(Prefs::HasKey("ACTIVE_EVENT_1_4"));
  EXPECT_FALSE(Logged("Checking for event."));

  // An older save's record has no cycle start: it is taken for the server's cycle, and goes on.
  SetServerEvent(AuthoredEvent());
  RelaunchGame();
  ASSERT_TRUE(Settle());
  Json undated = Saved("ACTIVE_EVENT_1_4");
  undated["startDate"] = 0;
  Prefs::SetString("ACTIVE_EVENT_1_4", Dump(undated));
  CoinsController::instance()->eventCoins().Set(700);
  RelaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("[EventsController] Event is still active."));
  EXPECT_EQ(EventCoins(), 700);
  EXPECT_EQ(events().eventInfo()->startDate, CYCLE_START);

  // Another event was running, and the server's is over: the old one ends and nothing takes its place.
  Json other = Saved("ACTIVE_EVENT_1_4");
  other["id"] = "OTHER";
  Prefs::SetString("ACTIVE_EVENT_1_4", Dump(other));
  SetServerEvent(over);
  RelaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("Old event has ended, New event has started. Give rewards. Saved :OTHER, Pending : BLOSSOM_RUSH"));
  EXPECT_FALSE(events().isEventActive());
  EXPECT_EQ(events().eventInfo(), nullptr);
  EXPECT_FALSE(Prefs::HasKey("ACTIVE_EVENT_1_4"));
  EXPECT_EQ(EventCoins(), 700);
}

TEST_F(EventsControllerTest, ASavedEventThatCannotBeReadIsNoEvent) {
  for (const char* damaged : {"", R"({"id": "BLOSSOM_RU)", "[1, 2]"}) {
    Relaunch();
    LaunchGame({{"ACTIVE_EVENT_1_4", damaged}, {"ENDED_EVENTS", damaged}});
    ASSERT_TRUE(Settle()) << damaged;
    EXPECT_FALSE(Logged("Checking for event.")) << damaged;
    EXPECT_TRUE(Logged("[EventsController] No existing event. Starting a new one.")) << damaged;
    EXPECT_TRUE(events().isEventActive()) << damaged;
    EXPECT_FALSE(Prefs::HasKey("ENDED_EVENTS")) << damaged;
  }
}

TEST_F(EventsControllerTest, OfflineTheRunningEventSurvivesASaveAndTheForceEndEndsItOnce) {
  LaunchGame();
  ASSERT_TRUE(Settle());
  const std::string running = Prefs::GetString("ACTIVE_EVENT_1_4");

  isOnline = false;
  RelaunchGame();
  RunSeconds(2);
  EXPECT_EQ(events().eventInfo(), nullptr);
  EventInfo unclaimed(Saved("ACTIVE_EVENT_1_4"));
  Prefs::SetString("UNCLAIMED_EVENTS", Dump(Json::array({unclaimed.ToJSONNode()})));
  events().ForceReload();
  events().SetEventAsClaimed(unclaimed);
  EXPECT_EQ(Prefs::GetString("ACTIVE_EVENT_1_4"), running);
  EXPECT_FALSE(Prefs::HasKey("UNCLAIMED_EVENTS"));

  // The debug menu's force-end makes the server's event look over: the saved one ends, and nothing starts.
  isOnline = true;
  Prefs::Set("DEBUG_FORCE_END_EVENT", 1);
  RelaunchGame();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("[EventsController] Event has ended. Give rewards."));
  EXPECT_FALSE(events().isEventActive());
  EXPECT_EQ(events().eventInfo(), nullptr);
  EXPECT_FALSE(Prefs::HasKey("ACTIVE_EVENT_1_4"));
  events().ForceReload();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CountLogged("Event has ended. Give rewards."), 1u);
}

TEST_F(EventsControllerTest, TheFirstGamesWipeReloadsTheEvent) {
  LaunchGame();
  ASSERT_TRUE(Settle());
  CoinsController::instance()->eventCoins().Set(3);
  Inventory::eventInventory()->RemoveAllFromInventory(WeaponType::Spikes, true);

  // The first game wipes the save at every load of the scene, behind the controller that outlives it.
  Prefs::SetInt("TUTORIAL_STATE", static_cast<int>(StateController::TutorialState::FirstGame));
  LoadGameplayScene();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CountLogged("No existing event. Starting a new one."), 2u);
  EXPECT_EQ(EventCoins(), events().eventInfo()->startingCoins);
  EXPECT_EQ(Saved("EVENTS_INVENTORY")["items"].size(), 3u);
  EXPECT_TRUE(Prefs::HasKey("ACTIVE_EVENT_1_4"));
}

TEST_F(EventsControllerTest, AReloadAskedDuringALoadTakesTheSaveAsItIsWhenAnAnswerComes) {
  LaunchGame();
  ASSERT_TRUE(Settle());
  EventInfo other = *events().eventInfo();
  other.id = "OTHER";
  events().ForceReload();
  ASSERT_TRUE(events().isLoading());
  // The save changes behind the load, as the cloud's copy would change it.
  Prefs::SetString("ACTIVE_EVENT_1_4", Dump(other.ToJSONNode()));
  events().ForceReload();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("Old event has ended, New event has started. Give rewards. Saved :OTHER, Pending : BLOSSOM_RUSH"));
  EXPECT_EQ(events().eventInfo()->id, "BLOSSOM_RUSH");
}

TEST_F(EventsControllerTest, ASaveReplacedDuringALoadIsKeptAsItCame) {
  LaunchGame();
  ASSERT_TRUE(Settle());
  events().SendScore(420);
  ASSERT_TRUE(RunUntil([] { return BackendLoader::instance()->queuedScores().empty(); }));
  // The running cycle has the player's score, so as an ended cycle it earns first place; another waits to be claimed.
  const EventInfo scored = *events().eventInfo();
  EventInfo claimable = scored;
  claimable.startDate -= 14 * DAY;
  claimable.SetEndEventRank(5);
  Prefs::SetString("ENDED_EVENTS", Dump(Json::array({scored.ToJSONNode()})));
  Prefs::SetString("UNCLAIMED_EVENTS", Dump(Json::array({claimable.ToJSONNode()})));
  events().ForceReload();
  ASSERT_TRUE(events().isLoading());

  // The cloud's copy replaces the save while the answers, the rank among them, are on their way: it waits for no
  // rank, and has another cycle to claim. The player taps the old claim on the hub meanwhile.
  EventInfo older = scored;
  older.startDate -= 7 * DAY;
  older.SetEndEventRank(3);
  Prefs::DeleteKey("ENDED_EVENTS");
  Prefs::SetString("UNCLAIMED_EVENTS", Dump(Json::array({older.ToJSONNode()})));
  events().ForceReload();
  events().SetEventAsClaimed(claimable);
  EXPECT_EQ(Saved("UNCLAIMED_EVENTS").size(), 1u);
  EXPECT_FALSE(Prefs::HasKey("ENDED_EVENTS"));

  ASSERT_TRUE(Settle());
  ASSERT_EQ(events().unclaimedEvents().size(), 1u);
  EXPECT_EQ(events().unclaimedEvents()[0]->startDate, older.startDate);
  EXPECT_EQ(Saved("UNCLAIMED_EVENTS").size(), 1u);
  EXPECT_FALSE(Prefs::HasKey("ENDED_EVENTS"));
  EXPECT_TRUE(events().isEventActive());
}

TEST_F(EventsControllerTest, ARankThatComesAfterAReloadSettlesTheReloadedRecord) {
  LaunchGame();
  ASSERT_TRUE(Settle());
  events().SendScore(420);
  ASSERT_TRUE(RunUntil([] { return BackendLoader::instance()->queuedScores().empty(); }));
  EventInfo local = *events().eventInfo();
  Prefs::SetString("ENDED_EVENTS", Dump(Json::array({local.ToJSONNode()})));
  events().ForceReload();
  ASSERT_TRUE(events().isLoading());

  // The cloud's copy of the same cycle knows better rewards; the rank asked for the local one answers after it came.
  Json cloud = local.ToJSONNode();
  cloud["rewards"] = Json::parse(R"([{"startRank": 1, "coins": 77}])");
  Prefs::SetString("ENDED_EVENTS", Dump(Json::array({cloud})));
  events().ForceReload();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(events().unclaimedEvents().size(), 1u);
  EXPECT_EQ(events().unclaimedEvents()[0]->endEventRank, 1);
  EXPECT_EQ(events().unclaimedEvents()[0]->GetRankReward(1)->coinReward, 77);
}

TEST_F(EventsControllerTest, LoadsAskedBeforeTheLoginWaitForItOnce) {
  isOnline = false;
  LaunchGame();
  events().LoadEvents();
  events().LoadEvents();
  Network::SetReachable(true);
  ASSERT_TRUE(RunUntil([] { return BackendLoader::instance()->isLoggedIn(); }, 60));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CountLogged("Get Catalog Zip Success (download pending): EVENT_LEVEL_DATA"), 1u);
  EXPECT_TRUE(events().isEventActive());
}

}  // namespace
}  // namespace sv
