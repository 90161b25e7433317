/*
 * Shows the reward and info popups of a running game with a hand-built event, and reads the
 * results from their labels, nodes and the player's wallet. The reward popup goes through Show, a
 * timed reveal and then ClaimRewards, so the tests run the clock between the steps; a claim before
 * the reveal ends does nothing. The tile row's sliding is also tested apart from the popup, on
 * bare nodes.
 */
#include "economy/coins_controller.h"
#include "economy/rewards/reward_tiles.h"
#include "engine/storage/data_folder.h"
#include "engine/text/label.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "liveops/events/event_info.h"
#include "liveops/events/event_info_popup.h"
#include "liveops/events/event_reward_popup.h"
#include "support/game_test.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

class EventPopupsTest : public GameTest {
 protected:
  static EventRewardPopup& rewardPopup() { return *PopupController::instance()->eventRewardPopup(); }
  static CoinsController& wallet() { return *CoinsController::instance(); }

  /// Pays 500 coins and 20 gems to the first place, 100 coins to places 2 to 10, and nothing further down.
  static EventInfo Ended(int rank) {
    EventInfo info;
    info.id = "SPRING";
    info.eventName = "Spring Dash";
    // Arabic is the one translation, so in English the popup shows eventName and eventDescription
    // themselves.
    info.localization = std::vector<EventInfo::EventLocalization>{{"ar", "سباق الربيع", "تدحرج"}};
    info.rewards = {{1, 1, LootboxReward{.coinReward = 500, .gemReward = 20}},
                    {2, 10, LootboxReward{.coinReward = 100}}};
    // The rank picks the entry whose range holds it, both ends included: 5 falls in 2 to 10 and
    // earns 100 coins, 23 falls in none.
    info.endEventRank = rank;
    return info;
  }

  // The path must lead to an existing node with a Label, since both lookups are dereferenced
  // unchecked.
  static std::string Text(std::string_view path) {
    return rewardPopup().node().Find(path)->GetComponent<Label>()->text();
  }
  static bool IsClaimShown() { return rewardPopup().node().Find("Panel/Claim")->activeSelf(); }
};

TEST_F(EventPopupsTest, ThePlaceAndItsRewardComeInAndTheClaimPaysOnceIntoTheMainGame) {
  LaunchGame({{"PLAYER_COINS", 0}, {"PLAYER_GEMS", 0}});
  SettleEvents();
  // Read once the events have settled, because starting an event sets this balance too; the claim
  // must leave it as it is here.
  const int eventCoins = wallet().eventCoins().Get();
  int claims = 0, closes = 0;
  rewardPopup().Show(
      Ended(1), "EVENT_REWARD", [&] { ++claims; }, [&] { ++closes; });
  // Read with no frame run since Show, so the title and place must be filled in by the call
  // itself.
  EXPECT_EQ(Text("Panel/Title/Label"), "SPRING DASH IS OVER!");
  EXPECT_EQ(Text("Panel/Place"), "You finished Spring Dash in 1st place!");
  EXPECT_FALSE(IsClaimShown());
  rewardPopup().ClaimRewards();
  EXPECT_EQ(claims, 0) << "nothing is claimed before the reveal ends";

  RunSeconds(3);
  ASSERT_TRUE(IsClaimShown());
  // The 500 coins and the 20 gems get a tile each; the checks below index both, so a wrong count
  // has to stop the test.
  ASSERT_EQ(rewardPopup().numRewardsSpawned(), 2);
  EXPECT_EQ(rewardPopup().rewardContainers()[0].type, EventRewardPopup::TemplateType::Coins);
  EXPECT_EQ(rewardPopup().rewardContainers()[1].type, EventRewardPopup::TemplateType::Gems);
  EXPECT_TRUE(Logged("Total num rewards: 2"));
  // Three taps with no frame between them: the first one pays and the rest must be ignored,
  // leaving 500 coins rather than 1500.
  for (int tap = 0; tap < 3; ++tap) rewardPopup().ClaimRewards();
  RunSeconds(1);
  EXPECT_EQ(wallet().coins().Get(), 500);
  EXPECT_EQ(wallet().gems().Get(), 20);
  EXPECT_EQ(wallet().eventCoins().Get(), eventCoins);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(rewardPopup().isOpen());
}

// No entry covers the place: the popup still says where the player finished, and the claim lets the event go.
TEST_F(EventPopupsTest, APlaceWithoutARewardShowsThePlaceAndAClaimThatPaysNothing) {
  LaunchGame({{"PLAYER_COINS", 0}, {"PLAYER_GEMS", 0}});
  int claims = 0;
  // Passes no close callback, so the claim further down has to work without one.
  rewardPopup().Show(Ended(23), "EVENT_REWARD", [&] { ++claims; }, {});
  EXPECT_EQ(Text("Panel/Place"), "You finished Spring Dash in 23rd place!");
  RunSeconds(3);
  EXPECT_EQ(rewardPopup().numRewardsSpawned(), 0);
  EXPECT_FALSE(rewardPopup().reward());
  ASSERT_TRUE(IsClaimShown());
  rewardPopup().ClaimRewards();
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(wallet().coins().Get(), 0);
  EXPECT_EQ(wallet().gems().Get(), 0);
}

// A show in the middle of the last one's reveal starts over: the old tiles go, and the contents end their slide where
// they were authored, not where the interrupted slide had left them.
TEST_F(EventPopupsTest, ASecondShowMidRevealDropsTheOldTilesAndEndsWhereTheContentsWereAuthored) {
  LaunchGame();
  RectTransform& contents = *RectTransform::Of(*rewardPopup().node().Find("Panel/Contents"));
  Node& row = *rewardPopup().node().Find("Panel/Contents/View/Rewards");
  // Copied before the first Show, since the slide moves the contents and this is where they have
  // to end up.
  const Vec2 authored = contents.anchoredPosition();
  rewardPopup().Show(Ended(1), "EVENT_REWARD", {}, {});
  // Half way through the slide that ends the reveal.
  RunSeconds(1.12);
  ASSERT_EQ(rewardPopup().numRewardsSpawned(), 2);
  // Proves that the second Show really interrupts the slide; with the contents already at rest,
  // the final position check would say nothing about a restart.
  ASSERT_NE(contents.anchoredPosition(), authored);
  // Place 5 earns coins alone, so one tile is expected; three would mean that the first show's two
  // had stayed.
  rewardPopup().Show(Ended(5), "EVENT_REWARD", {}, {});
  RunSeconds(3);
  EXPECT_EQ(rewardPopup().numRewardsSpawned(), 1);
  EXPECT_EQ(row.childCount(), 1);
  EXPECT_EQ(contents.anchoredPosition(), authored);
  EXPECT_EQ(rewardPopup().reward()->coinReward, 100);
}

// The row of a bundle's tiles slides along once they no longer fit its view: first by what was left of the view, then
// by a tile each; the view scrolls only when it did.
TEST_F(EventPopupsTest, TilesThatOverflowTheViewSlideTheRowByTheLeftoverThenByATile) {
  LaunchGame();
  constexpr float w = 100;
  // Each case is tile count, view width, expected shift and whether it scrolls. A view of 360
  // holds three tiles of 100 with 60 left over: the fourth slides the row by 60, the fifth by 100
  // more, to -160. A view of 300 has nothing left over, so its fourth tile slides a full 100. A
  // lone tile stays put even in a view half its width.
  const std::tuple<int, float, float, bool> cases[] = {{4, 3.6f * w, -0.6f * w, true}, {5, 3.6f * w, -1.6f * w, true},
                                                       {3, 3.6f * w, 0, false},        {3, 3 * w, 0, false},
                                                       {4, 3 * w, -w, true},           {1, 0.5f * w, 0, false}};
  for (const auto& [count, view, shift, scrolls] : cases) {
    Node& row = Spawn("RectTransform: {size: [10, 10]}");
    std::vector<Ref<RectTransform>> tiles;
    for (int i = 0; i < count; ++i) {
      Node& tile = Spawn("RectTransform: {size: [100, 100]}", {.parent = &row});
      // Tiles start at scale zero and the reveal grows them; the check on the last one's scale
      // shows that the sequence ran to its end.
      tile.transform().SetLocalScale(0);
      tiles.push_back(RectTransform::Of(tile));
    }
    bool scrolled = false;
    RewardTiles::AppendReveal(Tweens::Sequence(row), tiles, w, view, RectTransform::Of(row), 0.1f, scrolled);
    RunSeconds(1);
    EXPECT_NEAR(RectTransform::Of(row)->anchoredPosition().x, shift, 0.01f) << count << " tiles in " << view;
    EXPECT_EQ(scrolled, scrolls) << count << " tiles in " << view;
    EXPECT_EQ(tiles.back()->transform().localScale().x, 1);
  }
}

TEST_F(EventPopupsTest, TheInfoNamesAndDescribesTheEventInThePlayersLanguageWithThePackagesPicture) {
  LaunchGame();
  // The picture comes with the event's package, which has to be there before the popup is shown.
  SettleEvents();
  EventInfoPopup& popup = *PopupController::instance()->eventInfoPopup();
  Node& root = popup.node();
  // Looks the label up at every call, so the same lambda reads the new text after the second Show.
  const auto title = [&root] { return root.Find("Panel/Title/Label")->GetComponent<Label>()->text(); };
  const auto description = [&root] { return root.Find("Panel/Content/Description")->GetComponent<Label>()->text(); };
  Node& picture = *root.Find("Panel/Content/Picture/Image");
  // This popup is about the event itself, so no finishing place is given.
  EventInfo info = Ended(-1);
  info.eventDescription = "Roll on";
  popup.Show(info);
  EXPECT_EQ(title(), "Spring Dash");
  EXPECT_EQ(description(), "Roll on");
  ASSERT_TRUE(picture.activeSelf()) << "the event's package brought one";
  EXPECT_TRUE(picture.GetComponent<Image>()->sprite());
  popup.Hide();
  RunSeconds(1);

  SVLocalization::SetLanguage("Arabic");
  // The picture was shown a moment ago, so the second Show has to notice that its file is gone and
  // hide the node. The assert also confirms that there was a file to remove.
  ASSERT_TRUE(DataFolder::Remove("EventData/eventimage.png"));
  popup.Show(info);
  EXPECT_EQ(title(), "سباق الربيع");
  EXPECT_EQ(description(), "تدحرج");
  EXPECT_FALSE(picture.activeSelf()) << "no picture, no empty frame";
  // The language is set through a static call, so it is put back to English at the end.
  SVLocalization::SetLanguage("English");
}

}  // namespace
}  // namespace sv
