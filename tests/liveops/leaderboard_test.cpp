/*
 * Checks the leaderboard popup from the outside: a game is launched, the board is shown, and a
 * hand-made score list is passed to OnScores as if the service had answered. The row labels,
 * tints, sprites and headers are then read back from the node tree. The fixture's helpers reach
 * the popup through singletons, so they need LaunchGame to have run first. Rows are reused from
 * one list to the next, which is why two of the tests show more than one board and look for
 * leftovers.
 */
#include <tuple>

#include "economy/rewards/lootbox_reward.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/backend/nickname_input_popup.h"
#include "liveops/events/event_info.h"
#include "liveops/events/events_controller.h"
#include "liveops/leaderboard/leaderboard_button.h"
#include "liveops/leaderboard/leaderboard_player_display.h"
#include "liveops/leaderboard/leaderboard_popup.h"
#include "map/saga_map_screen.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

class LeaderboardTest : public GameTest {
 protected:
  static LeaderboardPopup& popup() { return *PopupController::instance()->leaderboardPopup(); }
  // Falls back to an empty string when the backend has given no id, so a test that relies on the
  // player's own row must first assert that this is not empty.
  static std::string playerId() { return BackendLoader::instance()->backendID().value_or(""); }

  // The part must exist under the row, since the result of Find is dereferenced without a check.
  static Label& Text(const LeaderboardPlayerDisplay& row, std::string_view part) {
    return row.node().Find(part)->RequireComponent<Label>();
  }
  // Takes the parents into account: a child of the cover counts as shown only while the cover
  // itself is active.
  static bool Shown(std::string_view path) { return popup().node().Find(path)->activeInHierarchy(); }
  /// The rows on show, as (place, name, score, rewards).
  static std::vector<std::tuple<std::string, std::string, std::string, std::string>> Rows() {
    std::vector<std::tuple<std::string, std::string, std::string, std::string>> rows;
    for (const Ref<LeaderboardPlayerDisplay>& row : popup().displays()) {
      // Rows beyond the current list stay in displays() but are switched off. Skipping them leaves
      // just what a player would see.
      if (!row->node().activeSelf()) continue;
      rows.emplace_back(Text(*row, "Place").text(), Text(*row, "Name").text(), Text(*row, "Score").text(),
                        Text(*row, "Rewards").text());
    }
    return rows;
  }
  /// Shows the board and lets the service's own answer come before the test gives its scores.
  void ShowBoard(const std::string& key, bool isEvent) {
    popup().Show(key, isEvent);
    // Without this wait the service's answer could arrive after OnScores and replace the rows
    // under test.
    RunSeconds(1);
  }
};

TEST(LeaderboardRewardTextTest, CoinsThenGemsOnALineOfTheirOwn) {
  // Coins use sprite 0 and gems sprite 1, and the line break appears when both are present: 1200
  // coins and 30 gems give two lines, while 7 gems alone give one line with no leading break. Zero
  // and negative amounts are left out, so -5 coins give an empty text.
  const std::tuple<int, int, std::string> cases[] = {
      {500, 0, "<sprite=0>500"},
      {0, 7, "<sprite=1>7"},
      {1200, 30, "<sprite=0>1200\n<sprite=1>30"},
      {0, 0, ""},
      {-5, 0, ""},
  };
  for (const auto& [coins, gems, text] : cases) {
    EXPECT_EQ(LeaderboardPlayerDisplay::RewardText({.coinReward = coins, .gemReward = gems}), text) << coins << gems;
  }
}

TEST_F(LeaderboardTest, RowsAreTintedForThePlayerStripedAndHiddenWhenTheListShrinks) {
  LaunchGame();
  RunSeconds(2);
  // The third entry below is recognised as the player's by this id, so the tint check would mean
  // nothing without one.
  ASSERT_FALSE(playerId().empty());
  ShowBoard("ENDLESS_DISTANCE", false);
  EXPECT_TRUE(Shown("Panel/Content/Headers/WithoutRewards"));
  EXPECT_FALSE(Shown("Panel/Content/Headers/WithRewards"));

  // The blank name tests the fallback to "Anonymous", the third entry carries the player's own id,
  // and the fourth holds markup that must not colour the text.
  const std::vector<ScoreEntry> scores = {
      {.playerId = "a", .displayName = "Rocky", .score = 900, .globalRank = 1},
      {.playerId = "b", .displayName = "", .score = 800, .globalRank = 2},
      {.playerId = playerId(), .displayName = "Me", .score = 700, .globalRank = 3},
      {.playerId = "c", .displayName = "<color=#ff0000>Red</color>", .score = 600, .globalRank = 4},
      {.playerId = "d", .displayName = "Pebble", .score = 500, .globalRank = 5},
  };
  popup().OnScores(&scores);
  EXPECT_FALSE(Shown("Panel/Content/Board/Cover"));
  EXPECT_FALSE(Shown("Panel/Content/Board/NoPlayers"));
  using Row = std::tuple<std::string, std::string, std::string, std::string>;
  EXPECT_EQ(Rows(), (std::vector<Row>{{"1", "Rocky", "900", ""},
                                      {"2", "Anonymous", "800", ""},
                                      {"3", "Me", "700", ""},
                                      {"4", "<color=#ff0000>Red</color>", "600", ""},
                                      {"5", "Pebble", "500", ""}}));
  const auto& rows = popup().displays();
  // A typed name is drawn as it was typed, its tags too.
  EXPECT_EQ(Text(*rows[3], "Name").visibleText(), "<color=#ff0000>Red</color>");
  // Stripes go by the index from zero, so indexes 0, 2 and 4 use the even sprite although their
  // places read 1, 3 and 5. The tint depends on the player id and covers the three labels, not the
  // row's image.
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool isPlayer = i == 2;
    const Color expected = isPlayer ? Color::FromHex("#ffc83d").value() : Color::White();
    for (const char* part : {"Place", "Name", "Score"}) EXPECT_EQ(Text(*rows[i], part).color(), expected) << i << part;
    EXPECT_EQ(rows[i]->node().RequireComponent<Image>().sprite().name(),
              i % 2 == 0 ? "ui/leaderboard/row_even" : "ui/leaderboard/row_odd")
        << i;
  }

  const std::vector<ScoreEntry> fewer(scores.begin(), scores.begin() + 2);
  ShowBoard("ENDLESS_DISTANCE", false);
  popup().OnScores(&fewer);
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(rows.size(), 5u) << "the other rows wait for a longer list";

  const std::vector<ScoreEntry> none;
  // An empty list is a valid answer and shows the "no players" note, unlike the null pointer
  // below, which stands for a failed request and brings up the error.
  popup().OnScores(&none);
  EXPECT_TRUE(Shown("Panel/Content/Board/NoPlayers"));
  EXPECT_TRUE(Rows().empty());

  popup().OnScores(nullptr);
  EXPECT_TRUE(Shown("Panel/Content/Board/Cover/Error"));
  EXPECT_FALSE(Shown("Panel/Content/Board/Cover/Spinner"));
}

TEST_F(LeaderboardTest, AnEventBoardShowsWhatEachPlaceEarnsAndItsRowsStayOnIt) {
  LaunchGame();
  // The event info arrives some time after launch, so frames are run until it is there, with 1200
  // as the limit. The assertion below reports a wait that ran out.
  for (int frame = 0; frame < 1200 && !EventsController::instance()->eventInfo(); ++frame) RunFrames();
  const std::shared_ptr<EventInfo>& event = EventsController::instance()->eventInfo();
  ASSERT_TRUE(event);
  // Replaces the rewards before the event board is shown, so the expected texts don't depend on
  // game data. Both ends of a range count: place 4 falls in 4 to 10 and earns 500, place 3 lies in
  // the gap between the ranges, and place 11 is just past the end.
  event->rewards = {{.startRank = 1, .endRank = 1, .reward = {.coinReward = 2000, .gemReward = 50}},
                    {.startRank = 4, .endRank = 10, .reward = {.coinReward = 500}}};
  const std::vector<ScoreEntry> scores = {
      {.playerId = "a", .displayName = "Rocky", .score = 900, .globalRank = 1},
      {.playerId = "b", .displayName = "Pebble", .score = 800, .globalRank = 3},
      {.playerId = "c", .displayName = "Flint", .score = 700, .globalRank = 4},
      {.playerId = "d", .displayName = "Slate", .score = 600, .globalRank = 11},
  };
  // A board without rewards first: its rows must not come back on the event's.
  ShowBoard("ENDLESS_DISTANCE", false);
  popup().OnScores(&scores);

  ShowBoard(event->leaderboardKey, true);
  EXPECT_TRUE(Shown("Panel/Content/Headers/WithRewards"));
  popup().OnScores(&scores);
  using Row = std::tuple<std::string, std::string, std::string, std::string>;
  EXPECT_EQ(Rows(), (std::vector<Row>{{"1", "Rocky", "900", "<sprite=0>2000\n<sprite=1>50"},
                                      {"3", "Pebble", "800", ""},
                                      {"4", "Flint", "700", "<sprite=0>500"},
                                      {"11", "Slate", "600", ""}}));
  // The label stays active on an event board even where the place earns nothing, as for places 3
  // and 11, whose text is empty.
  for (const Ref<LeaderboardPlayerDisplay>& row : popup().displays())
    EXPECT_TRUE(Text(*row, "Rewards").node().activeSelf());

  // And back: no reward is left over on the endless board's rows.
  ShowBoard("ENDLESS_DISTANCE", false);
  popup().OnScores(&scores);
  for (const auto& [place, name, score, rewards] : Rows()) EXPECT_EQ(rewards, "") << place;
  for (const Ref<LeaderboardPlayerDisplay>& row : popup().displays())
    EXPECT_FALSE(Text(*row, "Rewards").node().activeSelf());
}

TEST_F(LeaderboardTest, WithoutAnEventOrANameTheBoardShowsNothingToRank) {
  // Must be set before the launch, so that no event is loaded while the game starts.
  isOnline = false;
  LaunchGame();
  RunSeconds(1);
  ASSERT_FALSE(EventsController::instance() && EventsController::instance()->eventInfo());
  // The error is expected at once, with no frames run, because there is no board to ask the
  // service for.
  popup().Show("", true);
  EXPECT_TRUE(Shown("Panel/Content/Board/Cover/Error"));
  EXPECT_FALSE(Shown("Panel/Content/Board/Cover/Spinner"));
  // The popup has to be closed before the button is tried, or the final isOpen check would say
  // nothing about the button.
  popup().Hide();
  RunSeconds(1);

  // The hub's button asks for a name first; declining shows no board.
  Node& button = Spawn(
      "from: UI/Kit/IconButton\nLeaderboardButton: {isEvent: false, showNicknamePopup: true, "
      "leaderboardKey: Variables/Run/EndGameLeaderboardKey}");
  button.RequireComponent<LeaderboardButton>().OnClick();
  RunSeconds(1);
  const Ref<NicknameInputPopup> nickname = PopupController::instance()->nicknameInputPopup();
  ASSERT_TRUE(nickname->isOpen());
  nickname->Cancel();
  RunSeconds(1);
  EXPECT_FALSE(popup().isOpen());
}

// The hub's board button shares the top left with the way back and the event's two buttons: it covers neither.
TEST_F(LeaderboardTest, TheHubsBoardButtonLeavesTheEventButtonsFree) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4]"}});
  RunSeconds(2);
  Node& hub = UIController::instance()->screenSagaMap<SagaMapScreen>()->node();
  const Rect board = hub.Find("Content/TopBar/Leaderboard")->RequireComponent<RectTransform>().screenBounds();
  // An inactive event button would make the overlap check pointless, so its presence is asserted
  // first.
  ASSERT_TRUE(hub.Find("Content/Event/Enter")->activeInHierarchy());
  // Screen bounds put the nodes in one common space, so they can be compared although they sit
  // under different parents.
  for (const char* other : {"Content/TopBar/Quit", "Content/Event/Enter", "Content/Event/Reward"}) {
    const Rect bounds = hub.Find(other)->RequireComponent<RectTransform>().screenBounds();
    EXPECT_TRUE(board.Intersection(bounds).isEmpty()) << other;
  }
}

}  // namespace
}  // namespace sv
