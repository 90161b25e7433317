/*
 * Plays the ad-funded rewards through a launched game and checks what each one pays, saves, shows
 * and reports back. A test launches with chosen save values, calls popups and buttons directly,
 * lets frames or clock time go by, then reads gems, energy, save keys, label text and recorded
 * callback answers. Two clocks drive the waits: the device's wall clock, which a test can jump
 * forward, and the server's time, which a test hands to the game as a reply. Actions are often
 * called twice in a row with no frame between, so a reward that could pay twice would show. After
 * a relaunch the tests fetch or spawn their objects again.
 */
#include <gmock/gmock.h>

#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "economy/energy/buy_energy_popup.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "gamedata/backend/time_controller.h"
#include "liveops/pass/battle_pass_controller.h"
#include "run/ui/go_button.h"
#include "services/ads/ad_bonus_popup.h"
#include "services/ads/ad_counter_button.h"
#include "services/ads/ad_counter_listener.h"
#include "services/ads/ad_counter_popup.h"
#include "services/ads/ad_loading_popup.h"
#include "services/ads/ads_controller.h"
#include "services/ads/gem_ad_button.h"
#include "services/ads/reward_ad_button.h"
#include "services/store/iap_popup.h"
#include "support/game_test.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

class AdRewardsTest : public GameTest {
 protected:
  // Set in the constructor, so the flag is in place before a test body calls LaunchGame.
  AdRewardsTest() { isOnline = false; }

  static constexpr int SERVER_TIME = 1'700'000'000;

  // Feeds the time reply straight to its handler, with no request made. The epoch second is turned
  // into the date text carried under ServerDate. The reply is a local, so the pointer is good only
  // during the call.
  static void ServerSays(int epochTime) {
    const Json reply = {{"ServerDate", TimeHelper::FormatDateTime(TimeHelper::GetDateTimeFromSecondsEpoch(epochTime))}};
    TimeController::instance()->OnTimeReply(&reply);
  }
  static int Gems() { return CoinsController::instance()->gems().Get(); }
  static int AdCount() { return SaveController::GetInt(AdCounterListener::AD_COUNT_KEY); }
  // The path must lead to a node with a Label, because the result of Find is dereferenced at once.
  // The text comes back as a copy, unaffected by later changes to the label.
  static std::string Text(Node& root, std::string_view path) {
    return root.Find(path)->RequireComponent<Label>().text();
  }
  // Asks for the state within the hierarchy, not for the node's own flag that activeSelf gives.
  static bool Shown(Node& root, std::string_view path) { return root.Find(path)->activeInHierarchy(); }
  // Jumps the wall clock in one step, then runs frames so that per-frame code can see the new
  // time. This crosses waits of seconds or hours cheaply; RunSeconds is used instead where popups
  // need time to open, close or animate.
  void Pass(int seconds) {
    Time::SetWallClock(Time::wallClock() + seconds);
    RunFrames();
  }
};

TEST_F(AdRewardsTest, TheEnergyOfferWithAFullPoolWithRoomAndShortOfGems) {
  LaunchGame({{"PLAYER_GEMS", 100}});
  EnergyTracker& pool = *EnergyController::instance()->activeEnergyTracker();
  BuyEnergyPopup& popup = *PopupController::instance()->buyEnergyPopup();
  Node& root = popup.node();
  constexpr std::string_view GEM_LABEL = "Panel/Content/Offers/Gems/Button/Face/Label";
  constexpr std::string_view AD_LABEL = "Panel/Content/Offers/Ad/Button/Face/Full";
  ASSERT_TRUE(pool.isMaxedEnergy());
  // Keeps each answer in order rather than only the last, so a callback fired twice for one
  // showing would appear as an extra element.
  std::vector<bool> closes;
  popup.Show("Title", true, true, [&](bool bought) { closes.push_back(bought); });
  RunSeconds(0.4);
  EXPECT_EQ(Text(root, GEM_LABEL), "FULL");
  EXPECT_EQ(Text(root, AD_LABEL), "FULL");
  EXPECT_FALSE(root.Find("Panel/Content/Offers/Gems/Button")->RequireComponent<Button>().interactable());
  EXPECT_FALSE(root.Find("Panel/Content/Offers/Ad/Button")->RequireComponent<Button>().interactable());
  popup.Hide();
  RunSeconds(0.5);
  EXPECT_EQ(closes, std::vector<bool>{false});

  // With room, both offers come back, and a gem purchase with exactly the price pays once.
  pool.SetEnergy(0);
  popup.Show("Title", true, true, [&](bool bought) { closes.push_back(bought); });
  RunSeconds(0.4);
  EXPECT_EQ(Text(root, GEM_LABEL), fmt::format("<sprite=1>{}", popup.gemCost()));
  EXPECT_EQ(Text(root, AD_LABEL), "FREE");
  EXPECT_TRUE(root.Find("Panel/Content/Offers/Gems/Button")->RequireComponent<Button>().interactable());
  // The balance is exactly one price, and the pool was emptied above. One purchase therefore
  // leaves 0 gems and energy equal to energyForGems; a second purchase or an ad getting through in
  // the same moment would break that equality.
  CoinsController::instance()->gems().Set(popup.gemCost());
  popup.BuyWithGems();
  popup.BuyWithGems();
  popup.WatchAd();
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(pool.energy(), popup.energyForGems());
  // After a purchase the popup stays up for a moment behind an input blocker: still open after 0.3
  // seconds, closed with its answer given by 0.9.
  EXPECT_TRUE(Shown(root, "InputBlocker"));
  RunSeconds(0.3);
  EXPECT_TRUE(popup.isOpen());
  RunSeconds(0.6);
  EXPECT_EQ(closes, (std::vector<bool>{false, true}));

  // An ad grants once. Reopened during its cooldown, the grey button still takes a press, and the press grants nothing.
  Button& watch = root.Find("Panel/Content/Offers/Ad/Button")->RequireComponent<Button>();
  pool.SetEnergy(0);
  popup.Show("Title", true, true, [&](bool bought) { closes.push_back(bought); });
  RunSeconds(0.4);
  // The pool starts at 0, so its energy afterwards is the grant itself, and a second grant would
  // show as double.
  popup.WatchAd();
  popup.WatchAd();
  EXPECT_EQ(pool.energy(), popup.energyForAd());
  RunSeconds(0.9);
  EXPECT_EQ(closes, (std::vector<bool>{false, true, true}));
  pool.SetEnergy(0);
  popup.Show("Title", true, true, nullptr);
  RunSeconds(0.4);
  EXPECT_TRUE(watch.interactable());
  // The label counts whole seconds down and some have gone by while the popup closed and reopened,
  // so the check is a lower bound and not an exact figure.
  EXPECT_GE(std::stoi(Text(root, "Panel/Content/Offers/Ad/Button/Face/Timer")), 25);
  popup.WatchAd();
  EXPECT_EQ(pool.energy(), 0);
  EXPECT_TRUE(popup.isOpen());
  popup.Hide();
  RunSeconds(0.5);
  // Reopened on a full pool while that cooldown runs, the ad offer stays shut after the cooldown ends.
  pool.SetEnergy(pool.maxEnergy());
  popup.Show("Title", true, true, nullptr);
  RunSeconds(0.4);
  // The cooldown runs out while the popup is open. Its end must not switch the button back on,
  // since the full pool is a separate reason to keep it shut.
  Pass(30);
  RunFrames();
  EXPECT_FALSE(watch.interactable());
  EXPECT_EQ(Text(root, AD_LABEL), "FULL");
  popup.Hide();
  RunSeconds(0.5);

  // Short of gems: nothing is taken and the store opens.
  pool.SetEnergy(0);
  popup.Show("Title", false, true, nullptr);
  RunSeconds(0.4);
  // The balance is still 0 here, because the earlier purchase spent exactly what was set.
  popup.BuyWithGems();
  EXPECT_EQ(pool.energy(), 0);
  EXPECT_TRUE(PopupController::instance()->iapPopup()->isOpen());
}

TEST_F(AdRewardsTest, AnEventRunWithoutTicketsOffersThemForGemsOnly) {
  LaunchGame();
  RunSeconds(1);
  // Event mode is on only while the button is clicked and the popup opens. It is off again before
  // the checks, so the popup has to keep the ticket wording and layout it opened with.
  StateController::SetEventMode(true);
  // Takes the green button's layout, drops its BaseButton and puts a GoButton with default
  // settings in its place.
  Spawn("from: UI/Kit/GreenButton\nBaseButton: remove\nGoButton: {}").RequireComponent<GoButton>().OnClick();
  RunSeconds(0.4);
  StateController::SetEventMode(false);
  BuyEnergyPopup& popup = *PopupController::instance()->buyEnergyPopup();
  ASSERT_TRUE(popup.isOpen());
  EXPECT_EQ(Text(popup.node(), "Panel/Title/Label"), "Not Enough Tickets");
  EXPECT_FALSE(Shown(popup.node(), "Panel/Content/Offers/Ad"));
  EXPECT_TRUE(Shown(popup.node(), "Panel/Content/Offers/Gems"));
}

TEST_F(AdRewardsTest, ABonusPopupTakenDeclinedAndReopenedInItsCooldown) {
  LaunchGame();
  AdBonusPopup& popup = *PopupController::instance()->adCoinPopup();
  Node& root = popup.node();
  std::vector<bool> answers;
  // Each call opens the popup afresh and waits for it to appear. The "coins" argument matches the
  // ending of the saved cooldown key checked at the end of this test.
  const auto open = [&](bool isFree) {
    popup.Show(nullptr, "+100", "coins", "coin_bonus_offer", isFree, [&](bool took) { answers.push_back(took); }, {});
    RunSeconds(0.4);
  };
  open(false);
  popup.Hide();
  RunSeconds(0.5);
  EXPECT_EQ(answers, std::vector<bool>{false});

  open(false);
  // The starting count is noted so that the later checks measure the ads added by this test,
  // whatever the save began with.
  const int counted = AdCount();
  popup.WatchAd();
  popup.WatchAd();
  EXPECT_EQ(AdCount(), counted + 1);
  RunSeconds(0.5);
  EXPECT_TRUE(popup.isOpen());
  RunSeconds(1);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));

  // Ten seconds later the button waits out the rest of the 30.
  Pass(10);
  open(false);
  Button& watch = root.Find("Panel/Buttons/Watch")->RequireComponent<Button>();
  EXPECT_FALSE(watch.interactable());
  const int remaining = std::stoi(Text(root, "Panel/Buttons/Watch/Face/Timer"));
  // 30 seconds less the 10 passed gives 20 at most; the lower bound leaves room for the time spent
  // closing and reopening the popup.
  EXPECT_GE(remaining, 17);
  EXPECT_LE(remaining, 20);
  // Calling WatchAd directly goes round the disabled button, so the popup itself has to refuse
  // during the cooldown.
  popup.WatchAd();
  EXPECT_EQ(AdCount(), counted + 1);
  Pass(20);
  RunFrames();
  EXPECT_TRUE(watch.interactable());
  EXPECT_TRUE(Shown(root, "Panel/Buttons/Watch/Face/Full"));
  popup.Hide();
  RunSeconds(0.5);

  // A free offer ignores the cooldown, yet starts one.
  open(true);
  // A free offer shows no close button, unlike the offer to watch an ad that can be declined.
  EXPECT_FALSE(Shown(root, "Panel/Close"));
  popup.FreeButton();
  EXPECT_TRUE(SaveController::HasKey("AD_TIMER_PREFIX_coins"));
}

TEST_F(AdRewardsTest, TheLoadingPopupShowsTheAdOrFailsAfterItsTime) {
  LaunchGame();
  AdLoadingPopup& popup = *PopupController::instance()->adPopup();
  std::vector<bool> outcomes;
  const int counted = AdCount();
  popup.Show("debug", [&](bool shown) { outcomes.push_back(shown); });
  RunSeconds(0.5);
  // The rise in the count shows that an ad really ran, beyond the callback reporting success.
  EXPECT_EQ(AdCount(), counted + 1);
  EXPECT_EQ(outcomes, std::vector<bool>{true});

  // With no time to wait, the failure panel shows at once and only a tap on it closes the popup.
  AdLoadingPopup& impatient = Spawn("from: UI/Popups/AdLoadingPopup\nAdLoadingPopup: {maxLoadingTime: {value: 0}}")
                                  .RequireComponent<AdLoadingPopup>();
  impatient.Show("debug", [&](bool shown) { outcomes.push_back(shown); });
  RunSeconds(0.5);
  EXPECT_TRUE(impatient.isFailedPopupShown());
  // A failed load is not counted as an ad, so the count still stands where the first popup left
  // it.
  EXPECT_EQ(AdCount(), counted + 1);
  EXPECT_TRUE(impatient.isOpen());
  impatient.TapAction();
  RunSeconds(0.5);
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(AdRewardsTest, TheCounterPopupFillsAndRefusesToCloseWhileTheClaimIsOffered) {
  LaunchGame();
  AdCounterPopup& popup = *PopupController::instance()->adCounterPopup();
  int claims = 0;
  // With 4 as the old progress and 10 of 10 as the new, the bar starts at 4/10 = 0.4 and ends at
  // 10/10 = 1.
  popup.Show(15, 4, 10, 10, [&] { ++claims; });
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(popup.fill(), 0.4f);
  // The bar has not moved yet. This attempt finishes the fill at once and brings up the claim
  // button, which in turn keeps the popup open. After Claim, the same call closes it.
  popup.AttemptClose();
  EXPECT_FLOAT_EQ(popup.fill(), 1);
  EXPECT_TRUE(popup.isClaimShown());
  EXPECT_TRUE(popup.isOpen());
  EXPECT_TRUE(Logged("[AdCounterPopup] We dont allow closing if claim button is active"));
  popup.Claim();
  EXPECT_EQ(claims, 1);
  popup.AttemptClose();
  RunSeconds(0.5);
  EXPECT_FALSE(popup.isOpen());
}

TEST_F(AdRewardsTest, EveryAdAndEveryFreeGrantCountsOnce) {
  LaunchGame({{"ad_count", 9}});
  EXPECT_FALSE(AdCounterListener::instance()->isProgressComplete());
  AdsController::ShowRewardAd("debug");
  EXPECT_TRUE(AdCounterListener::instance()->isProgressComplete());
  AdsController::ShowInterstitialAd("debug");
  AdCounterListener::ProgressWithFreeAd();
  // 9 saved, plus one rewarded ad, one interstitial and one free grant, makes 12. The counter is
  // complete at 10 but goes on counting past it.
  EXPECT_EQ(AdCount(), 12);
}

TEST_F(AdRewardsTest, WithoutThePassOnlyAFullCounterPaysAndKeepsWhatIsOver) {
  LaunchGame({{"PLAYER_GEMS", 0}, {"ad_count", 9}});
  // While the pass is active, Claim can pay its reward without a full counter, so the pass has to
  // go first. The frames after Destroy let the removal take effect before it is checked.
  Destroy(BattlePassController::Instance()->node());
  RunFrames();
  ASSERT_FALSE(BattlePassController::IsBattlePassActive());
  AdCounterListener& listener = *AdCounterListener::instance();
  listener.Claim();
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(AdCount(), 9);

  SaveController::SetInt(AdCounterListener::AD_COUNT_KEY, 12, SaveLocation::LocalOnly);
  listener.Claim();
  EXPECT_EQ(Gems(), IntVariable::ValueAt("Variables/Ads/AdCounterGemReward", 0));
  // Claiming subtracts the maximum instead of resetting to zero: with a maximum of 10, a count of
  // 12 leaves 2 towards the next reward. The listener's remembered progress must drop with it.
  EXPECT_EQ(AdCount(), 12 - IntVariable::ValueAt("Variables/Ads/AdCounterMax", 0));
  EXPECT_EQ(listener.lastAdCountProgress, AdCount());
}

TEST_F(AdRewardsTest, ThePassRewardPaysOnceAndReturnsAfterItsRest) {
  LaunchGame({{"PLAYER_GEMS", 0}});
  AdCounterListener& listener = *AdCounterListener::instance();
  ASSERT_TRUE(listener.CanClaimBattlePassReward());
  int ready = 0;
  // Serves as the subscriber's identity for both subscriptions, and lives until the test ends,
  // across the relaunch.
  const Object hearer;
  listener.OnBattlePassAdGemRewardReady.Subscribe(&hearer, [&] { ++ready; });
  listener.Claim();
  const int paid = Gems();
  EXPECT_GT(paid, 0);
  listener.Claim();
  EXPECT_EQ(Gems(), paid);
  EXPECT_TRUE(SaveController::HasKey(AdCounterListener::BATTLE_PASS_AD_REWARD_LAST_CLAIMED_TIME));

  // A relaunch keeps the wait.
  RelaunchGame();
  // The listener is fetched and subscribed to again, as the game was started anew.
  AdCounterListener& again = *AdCounterListener::instance();
  EXPECT_FALSE(again.CanClaimBattlePassReward());
  again.OnBattlePassAdGemRewardReady.Subscribe(&hearer, [&] { ++ready; });
  Pass(3600);
  // Readiness is noticed while frames run and not at the jump itself, so the listener gets a few
  // seconds. The signal must come once, and the saved claim time is removed with it.
  RunSeconds(5.1);
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(SaveController::HasKey(AdCounterListener::BATTLE_PASS_AD_REWARD_LAST_CLAIMED_TIME));
  EXPECT_TRUE(again.CanClaimBattlePassReward());
}

TEST_F(AdRewardsTest, TheAdCounterButtonPaysThePassRewardAndComesBackWhenItIsReady) {
  LaunchGame({{"PLAYER_GEMS", 0}});
  Node& node = Spawn("from: UI/Widgets/AdCounterButton");
  RunFrames(2);
  ASSERT_TRUE(node.activeSelf());
  node.RequireComponent<AdCounterButton>().OnClick();
  node.RequireComponent<AdCounterButton>().OnClick();
  const int paid = Gems();
  EXPECT_GT(paid, 0);
  EXPECT_FALSE(node.activeSelf());
  Pass(3600);
  RunSeconds(5.1);
  EXPECT_TRUE(node.activeSelf());
  // Coming back only offers the reward again; nothing is paid until the next click.
  EXPECT_EQ(Gems(), paid);
}

TEST_F(AdRewardsTest, TheFreeGemButtonPaysOncePerPeriodAndReturnsOnTime) {
  LaunchGame({{"PLAYER_GEMS", 0}, {"SESSION_COUNT", 5}});
  ServerSays(SERVER_TIME);
  Node& node = Spawn("from: UI/Widgets/RewardAdButton");
  RewardAdButton& button = node.RequireComponent<RewardAdButton>();
  RunSeconds(0.5);
  ASSERT_TRUE(button.isShown());
  button.OnClick();
  button.OnClick();
  EXPECT_EQ(Gems(), button.GetGemRewardValue());
  EXPECT_FALSE(button.isShown());
  // Straight after a claim the whole period lies ahead; the tolerance of 1 allows for time that
  // ran before the click.
  EXPECT_NEAR(RewardAdButton::nextClaimTimeInSeconds(), button.refreshTimerDuration(), 1);

  // It stays away across a relaunch, until the period is over.
  RelaunchGame();
  EXPECT_EQ(RewardAdButton::nextClaimTimeInSeconds(), 0) << "a new launch has begun no period yet";
  ServerSays(SERVER_TIME + 100);
  RewardAdButton& again = Spawn("from: UI/Widgets/RewardAdButton").RequireComponent<RewardAdButton>();
  RunSeconds(0.5);
  EXPECT_FALSE(again.isShown());
  // Moves the server's time to the exact end of the period that began at SERVER_TIME, which is
  // enough to show the button and clear its claims.
  ServerSays(SERVER_TIME + again.refreshTimerDuration());
  RunSeconds(0.5);
  EXPECT_TRUE(again.isShown());
  EXPECT_EQ(again.numClaimed(), 0);
  // A claim at the very end of a period begins the next, so it cannot be made twice.
  const int end = SERVER_TIME + 2 * again.refreshTimerDuration();
  ServerSays(end);
  // Places the start of the period exactly one duration before the present server time. No frame
  // runs before Claim, so Claim itself has to notice that the period is over.
  SaveController::SetInt(RewardAdButton::REWARDED_AD_REFRESH_POINT, end - again.refreshTimerDuration(),
                         SaveLocation::LocalOnly);
  again.Claim();
  EXPECT_EQ(again.lastClaimTime(), end);
}

TEST_F(AdRewardsTest, APlainAdButtonShowsItsCooldownOnlyAtTheNextSetup) {
  LaunchGame();
  Node& node = Spawn(R"(from: UI/Ads/AdButtonFace
BaseButton: remove
AdButton: {adPlacement: test, adTimerPlacement: test, partialText: ./Face/Partial, fullText: ./Face/Full,
           adIcon: ./Face/AdIcon, timerFillIcon: ./Face/TimerFill, timerText: ./Face/Timer})");
  AdButton& button = node.RequireComponent<AdButton>();
  std::vector<bool> outcomes;
  button.toCallOnAction = [&](bool success) { outcomes.push_back(success); };
  button.SetupButton();
  button.OnClick();
  // The first click already saves the cooldown, yet the second succeeds too, because the button
  // takes the cooldown up only in SetupButton. After the next setup a click is ignored and adds no
  // outcome.
  button.OnClick();
  EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
  EXPECT_TRUE(SaveController::HasKey("AD_TIMER_PREFIX_test"));

  button.SetupButton();
  EXPECT_FALSE(button.button().interactable());
  EXPECT_EQ(Text(node, "Face/Timer"), "30");
  button.OnClick();
  EXPECT_EQ(outcomes.size(), 2u);
  Pass(30);
  RunFrames();
  EXPECT_TRUE(button.button().interactable());
  EXPECT_TRUE(Shown(node, "Face/Full"));
  // The end of the cooldown also removes its saved key.
  EXPECT_FALSE(SaveController::HasKey("AD_TIMER_PREFIX_test"));
}

TEST_F(AdRewardsTest, TheStoresFreeGemsWaitForTheServersTime) {
  LaunchGame({{"PLAYER_GEMS", 0}});
  Node& node = Spawn("from: UI/Widgets/GemAdButton");
  GemAdButton& button = node.RequireComponent<GemAdButton>();
  RunFrames(2);
  // -1 stands for a wait that cannot be known yet. Until a server time arrives the button stays
  // blocked and a click pays nothing.
  EXPECT_EQ(GemAdButton::ComputeTimeToFreeGems(), -1);
  EXPECT_TRUE(button.isBlocked());
  EXPECT_EQ(Text(node, "Blocker/Label"), "NO CONNECTION");
  button.OnClick();
  EXPECT_EQ(Gems(), 0);

  ServerSays(SERVER_TIME);
  RunFrames(2);
  EXPECT_FALSE(button.isBlocked());
  button.OnClick();
  button.OnClick();
  EXPECT_EQ(Gems(), 5);
  EXPECT_TRUE(button.isBlocked());
  RunSeconds(1.1);
  // The wait is four hours, so about a second after the claim the label is just under 4:00:00. The
  // cut-off text matches 3:59:50 to 3:59:59 and does not depend on the exact second.
  EXPECT_THAT(Text(node, "Blocker/Label"), testing::HasSubstr("3:59:5"));

  // A relaunch keeps it blocked, by a server clock that agrees with the device's, until the time is up.
  RelaunchGame();
  ServerSays(TimeHelper::GetSecondsEpoch());
  Node& again = Spawn("from: UI/Widgets/GemAdButton");
  RunFrames(2);
  EXPECT_TRUE(again.RequireComponent<GemAdButton>().isBlocked());
  again.RequireComponent<GemAdButton>().OnClick();
  EXPECT_EQ(Gems(), 5);
  Pass(4 * 3600);
  ServerSays(TimeHelper::GetSecondsEpoch());
  // Switching the node off and on enables the button afresh after the new server time has arrived.
  again.SetActive(false);
  again.SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(again.RequireComponent<GemAdButton>().isBlocked());
}

}  // namespace
}  // namespace sv
