/*
 * Covers the timed doubling of coins and the gifts that support sends to a player. The doubler
 * tests set the wall clock by hand and compare the time left, the multiplier and the state of the
 * button. The gift tests put gifts on the service or straight into the controller's list, then
 * look at the saved preference and at the record on the service to see which of them holds the
 * gift. Answers from the service come through callbacks, so the tests run frames until they are
 * in.
 */
#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "economy/coins_controller.h"
#include "economy/rewards/rewards_controller.h"
#include "economy/rewards/timed_coin_doubler_button.h"
#include "engine/net/network.h"
#include "engine/storage/data_folder.h"
#include "gamedata/backend/backend_loader.h"
#include "server/operations.h"
#include "services/ads/ads_controller.h"
#include "support/game_test.h"
#include "ui/popups/modal_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

using SupportReward = RewardsController::SupportReward;
using ButtonState = TimedCoinDoublerButton::State;

constexpr int STARTED_AT = 1000;

using TimedCoinDoublerTest = GameTest;

TEST_F(TimedCoinDoublerTest, CountsDownAndStaysActiveUntilTheKeyGoes) {
  LaunchGame();
  RewardsController& rewards = *RewardsController::instance();
  const int duration = rewards.timedCoinDoublerDuration();
  ASSERT_GT(duration, 0);
  // -1 means that no period has been started, unlike 0, which means that one has run out but has
  // not been ended.
  EXPECT_EQ(rewards.GetTimedCoinDoublerTimeLeft(), -1);
  EXPECT_FALSE(rewards.IsTimedCoinDoublerActive());

  Time::SetWallClock(STARTED_AT);
  rewards.StartTimedCoinDoubler();
  // Kept on the device, though older builds listed it among the keys for the cloud.
  EXPECT_TRUE(Logged("SaveKey was found in the Cloud migration list: TIMED_COIN_DOUBLER_START"));
  // Each pair is a clock time and the time left then. One second after the start at 1000 leaves
  // duration - 1, and past the end the result stays at 0 instead of turning negative.
  const std::pair<int, int> timesLeft[] = {{STARTED_AT, duration},
                                           {STARTED_AT + 1, duration - 1},
                                           {STARTED_AT + duration, 0},
                                           {STARTED_AT + duration + 1, 0}};
  for (const auto& [now, left] : timesLeft) {
    Time::SetWallClock(now);
    EXPECT_EQ(rewards.GetTimedCoinDoublerTimeLeft(), left) << now;
    // An expired period still doubles until the hub's button has seen it.
    EXPECT_TRUE(rewards.IsTimedCoinDoublerActive()) << now;
    EXPECT_EQ(CoinsController::instance()->GetGameCoinMultiplier(), 2) << now;
  }
  // Ending the period is what brings the multiplier from 2 back to 1; running out of time was not
  // enough.
  rewards.EndTimedCoinDoubler();
  EXPECT_EQ(rewards.GetTimedCoinDoublerTimeLeft(), -1);
  EXPECT_EQ(CoinsController::instance()->GetGameCoinMultiplier(), 1);
}

/// Counts the rewarded ads that were asked for.
struct AdCounter : Object {
  AdCounter() {
    // The event's bool is ignored, so an ad counts whatever value comes with it.
    AdsController::EventRewardAdComplete().Subscribe(this, [this](bool) { ++count; });
  }
  int count = 0;
};

TEST_F(TimedCoinDoublerTest, TheLessonComesFirstThenAFreeStartThenAds) {
  LaunchGame();
  RunSeconds(1);
  TimedCoinDoublerButton& button = *Scenes::Find<TimedCoinDoublerButton>();
  RewardsController& rewards = *RewardsController::instance();
  const AdCounter ads;
  ASSERT_EQ(button.state(), ButtonState::NotStarted);

  // The first click opens the lesson and starts nothing, so the time left is still -1.
  button.OnClick();
  ModalPopup& lesson = *PopupController::instance()->modalPopup();
  EXPECT_TRUE(lesson.isOpen());
  EXPECT_EQ(rewards.GetTimedCoinDoublerTimeLeft(), -1);
  // The wait comes before every tap, because the popup takes no input at first. The loop goes on
  // for as many taps as the lesson needs to close.
  while (lesson.isOpen()) {
    RunSeconds(ModalPopup::CANT_INTERACT_TIME);
    lesson.TapAnywhereAction();
  }
  RunSeconds(1);

  // With the lesson closed, this click starts the period without an ad and records under its own
  // key that the free start is used.
  button.OnClick();
  EXPECT_EQ(button.state(), ButtonState::Active);
  EXPECT_EQ(rewards.GetTimedCoinDoublerTimeLeft(), rewards.timedCoinDoublerDuration());
  EXPECT_EQ(Prefs::GetInt(RewardsController::TIMED_COIN_DOUBLER_FREE_KEY), 1);
  EXPECT_EQ(ads.count, 0);

  // The button sees the end, and the next start costs an ad.
  Time::SetWallClock(Time::wallClock() + rewards.timedCoinDoublerDuration() + 1);
  // No click is needed here: within two frames the button notices the expired period, removes the
  // start key and returns to NotStarted.
  RunFrames(2);
  EXPECT_EQ(button.state(), ButtonState::NotStarted);
  EXPECT_FALSE(Prefs::HasKey(RewardsController::TIMED_COIN_DOUBLER_START_KEY));
  // The free start stays recorded when a period ends, so this click goes through an ad. The period
  // is active as soon as the click returns.
  button.OnClick();
  EXPECT_EQ(ads.count, 1);
  EXPECT_EQ(button.state(), ButtonState::Active);
}

using SupportRewardsTest = GameTest;

TEST_F(SupportRewardsTest, TheSaveHoldsTheGiftsInOrderAndNothingOnceAllAreShown) {
  LaunchGame();
  // The second gift leaves out its gems, which are saved as 0, and its empty message is written as
  // an empty string.
  RewardsController::supportRewards() = {{.gems = 5, .coins = 100, .message = "Sorry!"}, {.coins = 7, .message = ""}};
  RewardsController::SaveRewards();
  RunFrames();
  EXPECT_EQ(Prefs::GetString(RewardsController::SUPPORT_REWARDS_KEY),
            R"([{"gems":5,"coins":100,"message":"Sorry!"},{"gems":0,"coins":7,"message":""}])");

  // This has to be a copy, because the list itself is cleared next. What LoadRewards then brings
  // back can only come from the save.
  const std::vector<SupportReward> saved = RewardsController::supportRewards();
  RewardsController::supportRewards().clear();
  RewardsController::LoadRewards();
  EXPECT_EQ(RewardsController::supportRewards(), saved);

  RewardsController::supportRewards().clear();
  // Saving an empty list removes the key instead of storing an empty array.
  RewardsController::SaveRewards();
  RunFrames();
  EXPECT_FALSE(Prefs::HasKey(RewardsController::SUPPORT_REWARDS_KEY));
}

/// The gifts as the service holds them, through the player's own session.
class GiftsOnTheServiceTest : public GameTest {
 protected:
  // Gives an empty id as long as the backend has none, which is why SendGift waits for the login
  // before asking.
  std::string PlayerId() { return BackendLoader::instance()->backendID().value_or(""); }

  // Coins come before gems here, the reverse of the order in SupportReward: SendGift(50, 0, ...)
  // sends 50 coins.
  void SendGift(int coins, int gems, const std::string& message) {
    while (!BackendLoader::instance()->isLoggedIn()) RunFrames();
    server::Operations(DataFolder::path()).SendGift(PlayerId(), coins, gems, message);
  }

  /// Null while there is no record.
  std::optional<Json> GiftsOnTheService() {
    std::optional<Json> gifts;
    // The callback writes to both locals by reference, so the function must not return before it
    // has run. The flag also tells an answer without a record from no answer yet.
    bool isAnswered = false;
    BackendLoader::instance()->GetPlayerData("rewards", false, [&](bool, const PlayerDataRecord* record, auto) {
      if (record && record->value) gifts = *record->value;
      isAnswered = true;
    });
    while (!isAnswered) RunFrames();
    return gifts;
  }

  static std::string SavedGifts() { return Prefs::GetString(RewardsController::SUPPORT_REWARDS_KEY); }
};

TEST_F(GiftsOnTheServiceTest, TheFirstGameFetchesNothingThatItsWipeWouldLose) {
  LaunchGame({{std::string(StateController::TUTORIAL_STATE_KEY), 1}});
  SendGift(50, 0, "Welcome");
  LoadGameplayScene();
  RunSeconds(1);
  EXPECT_EQ(SavedGifts(), "");
  // The gift is still on the service after the scene has loaded, as the single entry of its
  // record.
  EXPECT_EQ(GiftsOnTheService().value_or(Json()).size(), 1u);

  // Once the tutorial is done, the next load of the gameplay scene moves the gift into the save
  // and leaves no record on the service.
  StateController::SetTutorialState(StateController::TutorialState::Done);
  LoadGameplayScene();
  RunSeconds(1);
  EXPECT_EQ(SavedGifts(), R"([{"gems":0,"coins":50,"message":"Welcome"}])");
  EXPECT_FALSE(GiftsOnTheService());
}

TEST_F(GiftsOnTheServiceTest, AGiftThatDoesNotReadLeavesTheWholeListOnTheService) {
  LaunchGame();
  RunSeconds(1);
  bool isSent = false;
  // The second gift has no message. One unreadable entry holds back the whole list, so the 10
  // coins of the first are not saved either.
  const Json gifts = Json::parse(R"([{"gems": 0, "coins": 10, "message": "Fine"}, {"gems": 1, "coins": 2}])");
  BackendLoader::instance()->SendPlayerData("rewards", std::nullopt, gifts, std::nullopt, [&](auto&) { isSent = true; },
                                            {});
  while (!isSent) RunFrames();
  LoadGameplayScene();
  RunSeconds(1);
  // A second load gives the controller another chance to ask. If it did, the log would hold the
  // failure twice.
  LoadGameplayScene();
  RunSeconds(1);
  EXPECT_EQ(SavedGifts(), "");
  EXPECT_EQ(GiftsOnTheService(), gifts);
  // Asked once in this launch, and not again.
  EXPECT_EQ(std::ranges::count_if(Log::recent(),
                                  [](const LogLine& line) {
                                    // Position 0 means that the line begins with this text, so a
                                    // line that merely quotes it further on is not counted.
                                    return line.text.find("[RewardsController] Failed to parse rewards.") == 0;
                                  }),
            1);
}

TEST_F(GiftsOnTheServiceTest, TheWaitForTheLoginOutlivesTheScene) {
  LaunchGame();
  SendGift(0, 9, "Late");
  Relaunch();
  // Set before StartUp, so that the game comes up without a network and the login stays pending
  // until the network is made reachable.
  isOnline = false;
  StartUp();
  LoadGameplayScene();
  EXPECT_TRUE(RewardsController::isLoadingSupportRewards());
  // No scene is loaded after this point, so the gift that arrives was asked for by the load made
  // while offline.
  Network::SetReachable(true);
  while (!BackendLoader::instance()->isLoggedIn()) RunSeconds(1);
  RunSeconds(1);
  EXPECT_EQ(SavedGifts(), R"([{"gems":9,"coins":0,"message":"Late"}])");
  EXPECT_FALSE(RewardsController::isLoadingSupportRewards());
}

TEST(SupportRewardTest, ABackendGiftNeedsAllThreeMembers) {
  // Each false entry has one thing wrong: a member left out, a member of the wrong type, or an
  // array in place of the object.
  const std::pair<const char*, bool> gifts[] = {
      {R"({"gems": 1, "coins": 2, "message": "hi"})", true},
      {R"({"gems": 1, "coins": 2})", false},
      {R"({"gems": 1, "message": "hi"})", false},
      {R"({"coins": 2, "message": "hi"})", false},
      {R"({"gems": 1, "coins": 2, "message": 3})", false},
      {R"({"gems": "many", "coins": 2, "message": "hi"})", false},
      {R"([1, 2, "hi"])", false},
  };
  for (const auto& [text, isGift] : gifts) {
    const Json node = Json::parse(text);
    if (isGift) {
      EXPECT_EQ(SupportReward::FromBackend(node), (SupportReward{.gems = 1, .coins = 2, .message = "hi"}));
    } else {
      EXPECT_THROW(SupportReward::FromBackend(node), std::runtime_error) << text;
    }
  }
}

}  // namespace
}  // namespace sv
