/*
 * Checks how an event record is made from a server's catalog entry, saved as JSON and read back,
 * and what is worked out from it: the start of the cycle, the reward for a place, the texts and
 * the picture. FromCatalogEntry throws when a required member is missing, while the constructor
 * that reads the saved form takes missing members as zeros or defaults. Tests that use a catalog
 * entry launch the game, set the server time and only then build the record, because the start
 * date follows from that time. Each of them begins with a complete entry and changes just what it
 * is about.
 */
#include "liveops/events/event_info.h"

#include <fstream>

#include "core/json.h"
#include "core/startup/build_info.h"
#include "engine/storage/data_folder.h"
#include "gamedata/backend/time_controller.h"
#include "support/game_test.h"

namespace sv {
namespace {

/// The custom data of a catalog entry, with every required member.
Json CatalogEntry() {
  // The ranges 2 to 10 and 5 to 20 overlap on purpose, as the test of places needs one that two
  // rewards could claim. The last reward has no end rank and pays nothing.
  return Json::parse(R"({
    "id": "SPRING", "isActive": 1, "minBuildNumber": 1, "eventName": "Spring", "eventDesc": "Roll far.",
    "levelName": "Blossom Rush", "leaderboardKey": "EVENT_SPRING", "seed": 7,
    "rewards": [{"rank": 1, "coins": 500, "gems": 5}, {"startRank": 2, "endRank": 10, "coins": 100},
                {"startRank": 5, "endRank": 20, "gems": 1}, {"startRank": 21}],
    "startingCoins": 300, "startingMachine": "Machine-4slot-Event", "startingWeapons": [0, 6],
    "startingEnergy": 5, "maxEnergy": 5, "energyGainDuration": 600, "energyGainAmount": 1,
    "resetInterval": 1, "resetDayOfWeek": 5, "resetTimeOfDay": 0})");
}

class EventInfoTest : public GameTest {
 protected:
  // Set before any test body launches the game, so the launch runs offline and the server time is
  // the one given through ServerSays.
  EventInfoTest() { isOnline = false; }

  static void ServerSays(std::string_view isoDate) {
    const Json reply = {{"ServerDate", isoDate}};
    TimeController::instance()->OnTimeReply(&reply);
  }
  // Turns the start date from epoch seconds back into text, so that a failed check prints two
  // readable dates.
  static std::string StartOf(const Json& customData) {
    return TimeHelper::FormatDateTime(
        TimeHelper::GetDateTimeFromSecondsEpoch(EventInfo::FromCatalogEntry(customData).startDate));
  }
};

TEST_F(EventInfoTest, RewardsAreWrittenInTheirShortestFormAndReadBack) {
  const Json saved = Json::parse(R"({"id": "a", "rewards": [{"startRank": 11}, {"rank": 1},
      {"startRank": 2, "endRank": 2, "coins": 0, "gems": 0}, {"startRank": 3, "endRank": 9, "coins": 40, "gems": 2}]})");
  const EventInfo info(saved);
  // An open range keeps only its start, a range of one place (2 to 2) becomes a single "rank", and
  // amounts of 0 are dropped. Reading this form back and writing it again must change nothing.
  EXPECT_EQ(info.ToJSONNode()["rewards"], Json::parse(R"([{"startRank": 11}, {"rank": 1}, {"rank": 2},
                            {"startRank": 3, "endRank": 9, "coins": 40, "gems": 2}])"));
  EXPECT_EQ(info.rewards[0].endRank, EventInfo::OPEN_END_RANK);
  const EventInfo again(info.ToJSONNode());
  EXPECT_EQ(again.rewards[2].reward.coinReward, 0);
  EXPECT_EQ(again.ToJSONNode(), info.ToJSONNode());
}

TEST_F(EventInfoTest, TheSavedFormKeepsItsKeyOrderAndWhatOnlyTheDeviceKnows) {
  LaunchGame();
  ServerSays("2030-01-02T10:00:00Z");
  EventInfo info = EventInfo::FromCatalogEntry(CatalogEntry());
  // Progress and end rank are not part of the catalog entry. They must go through the saved form,
  // or they would be lost with the record.
  info.SetEventProgress(0.25f);
  info.SetEndEventRank(4);
  const Json node = info.ToJSONNode();
  // The keys are collected in the order of iteration and compared as a list, so a member written
  // in another place fails even if its value is right.
  std::vector<std::string> keys;
  for (const auto& item : node.items()) keys.push_back(item.key());
  const std::vector<std::string> expected = {"id",
                                             "isActive",
                                             "minBuildNumber",
                                             "eventName",
                                             "eventDesc",
                                             "levelName",
                                             "leaderboardKey",
                                             "seed",
                                             "endEventRank",
                                             "startDate",
                                             "rewards",
                                             "startingCoins",
                                             "startingMachine",
                                             "startingWeapons",
                                             "startingEnergy",
                                             "maxEnergy",
                                             "energyGainDuration",
                                             "energyGainAmount",
                                             "eventProgress",
                                             "resetInterval",
                                             "resetDayOfWeek",
                                             "resetTimeOfDay"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(node["isActive"], 1);

  const EventInfo saved(node);
  // 0.25 has an exact binary form, so the value can be compared without a tolerance after the trip
  // through JSON.
  EXPECT_EQ(saved.eventProgress(), 0.25f);
  EXPECT_EQ(saved.endEventRank, 4);
  EXPECT_EQ(saved.startDate, info.startDate);
  EXPECT_EQ(saved.startingWeapons, (std::vector<int>{0, 6}));
  EXPECT_EQ(saved.resetInterval, EventInfo::ResetInterval::Weekly);
  EXPECT_FALSE(saved.localization.has_value());

  // A record with nothing in it reads as zeros, with the reset defaults.
  const EventInfo empty(Json::object());
  EXPECT_FALSE(empty.isActive);
  EXPECT_EQ(empty.endEventRank, 0);
  EXPECT_EQ(empty.resetDayOfWeek, 5);
}

TEST_F(EventInfoTest, ACatalogEntryLackingARequiredKeyMakesNoRecord) {
  LaunchGame();
  ServerSays("2030-01-02T10:00:00Z");
  for (const char* key : {"id", "isActive", "minBuildNumber", "eventName", "eventDesc", "levelName", "leaderboardKey",
                          "seed", "rewards", "startingCoins", "startingMachine", "startingWeapons", "startingEnergy",
                          "maxEnergy", "energyGainDuration", "energyGainAmount"}) {
    Json entry = CatalogEntry();
    entry.erase(key);
    EXPECT_THROW(
        {
          try {
            EventInfo::FromCatalogEntry(entry);
          } catch (const std::runtime_error& error) {
            // The inner catch looks for the missing key's name in the message and then throws the
            // same exception again, because EXPECT_THROW must still see it leave the block.
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
            throw;
          }
        },
        std::runtime_error)
        << key;
  }
  Json entry = CatalogEntry();
  // Localization may be left out altogether, but a language that is listed needs its description
  // too. The name alone makes the whole entry fail.
  entry["localization"] = {{"ar", {{"name", "ربيع"}}}};
  EXPECT_THROW(EventInfo::FromCatalogEntry(entry), std::runtime_error);
  entry["seed"] = "seven";
  EXPECT_THROW(EventInfo::FromCatalogEntry(entry), std::runtime_error);
}

TEST_F(EventInfoTest, TheForceEndKeyMakesTheServersEventInactive) {
  LaunchGame({{"DEBUG_FORCE_END_EVENT", 1}});
  ServerSays("2030-01-02T10:00:00Z");
  Json entry = CatalogEntry();
  EXPECT_FALSE(EventInfo::FromCatalogEntry(entry).isActive);
  // With the debug key set, "isActive" is not even required: the entry without it still makes a
  // record, where the test above expects an exception.
  entry.erase("isActive");
  EXPECT_FALSE(EventInfo::FromCatalogEntry(entry).isActive);
  // A record fresh from the catalog has the end rank -1, unlike one read from an empty saved form,
  // which has 0.
  EXPECT_EQ(EventInfo::FromCatalogEntry(entry).endEventRank, -1);
}

TEST_F(EventInfoTest, ACycleStartsOnItsDayAndMayLieAheadOfTheServerTime) {
  LaunchGame();
  struct Case {
    const char* now;
    int interval, dayOfWeek, timeOfDay;
    const char* start;
  };
  // 2 January 2030 is a Wednesday.
  for (const Case& test : {
           // Interval 1 goes back to the latest given weekday: from Wednesday 2 January to Friday
           // 28 December, or to the same day if it is already Friday. Interval 7 also finds a
           // weekday here, Wednesday the 2nd from Friday the 4th. Interval 0 ignores the weekday
           // and takes today at the given second of the day, so at 00:30 a time of 3600 gives
           // 01:00, half an hour ahead.
           Case{"2030-01-02T10:00:00Z", 1, 5, 0, "2029-12-28T00:00:00Z"},
           Case{"2030-01-04T10:00:00Z", 1, 5, 0, "2030-01-04T00:00:00Z"},
           Case{"2030-01-04T10:00:00Z", 7, 3, 0, "2030-01-02T00:00:00Z"},
           Case{"2030-01-02T00:30:00Z", 0, 5, 3600, "2030-01-02T01:00:00Z"},
           Case{"2030-01-02T23:59:59Z", 0, 5, 0, "2030-01-02T00:00:00Z"},
       }) {
    ServerSays(test.now);
    Json entry = CatalogEntry();
    entry["resetInterval"] = test.interval;
    entry["resetDayOfWeek"] = test.dayOfWeek;
    entry["resetTimeOfDay"] = test.timeOfDay;
    EXPECT_EQ(StartOf(entry), test.start) << test.now;
  }
}

TEST_F(EventInfoTest, ThePlaceEarnsTheFirstRangeThatHoldsIt) {
  LaunchGame();
  ServerSays("2030-01-02T10:00:00Z");
  const EventInfo info = EventInfo::FromCatalogEntry(CatalogEntry());
  struct Case {
    int place, coins, gems;
  };
  // Place 5 lies in both 2 to 10 and 5 to 20 and gets the 100 coins of the earlier entry. Place 12
  // is only in the second range. Place 2000 falls in the open range from 21, so it gets a reward
  // object with nothing in it, not null.
  for (const Case& test : {Case{1, 500, 5}, Case{5, 100, 0}, Case{12, 0, 1}, Case{2000, 0, 0}}) {
    const LootboxReward* reward = info.GetRankReward(test.place);
    ASSERT_NE(reward, nullptr) << test.place;
    EXPECT_EQ(reward->coinReward, test.coins) << test.place;
    EXPECT_EQ(reward->gemReward, test.gems) << test.place;
  }
  // The result points into the record's own list, so it must not be used after the record is gone.
  EXPECT_EQ(info.GetRankReward(1), &info.rewards[0].reward);
  EXPECT_EQ(info.GetRankReward(0), nullptr);

  // A reward that names no place is logged, and no real place earns it.
  const EventInfo unranked(Json::parse(R"({"rewards": [{"coins": 9}]})"));
  EXPECT_TRUE(Logged("[EventInfo] Parse of Rewards failed. Missing place/startingPlace key"));
  EXPECT_EQ(unranked.GetRankReward(1), nullptr);
  // Without a rank the range reads as -1, which is why looking up place -1 finds the reward while
  // place 1 finds none.
  EXPECT_EQ(unranked.GetRankReward(-1)->coinReward, 9);
}

TEST_F(EventInfoTest, TextsFollowTheExactLanguageCodeAndTheBuildMayBeTooOld) {
  LaunchGame();
  ServerSays("2030-01-02T10:00:00Z");
  Json entry = CatalogEntry();
  EventInfo plain = EventInfo::FromCatalogEntry(entry);
  EXPECT_EQ(plain.GetLocalizedName("ar"), "Spring");
  EXPECT_EQ(plain.GetLocalizedDescription("en"), "Roll far.");

  entry["localization"] = {{"ar", {{"name", "ربيع"}, {"desc", "تدحرج بعيدا."}}}};
  const EventInfo translated = EventInfo::FromCatalogEntry(entry);
  EXPECT_EQ(translated.GetLocalizedName("ar"), "ربيع");
  EXPECT_EQ(translated.GetLocalizedDescription("ar"), "تدحرج بعيدا.");
  // The code is compared with its case, so "AR" finds no translation and falls back to the plain
  // name.
  EXPECT_EQ(translated.GetLocalizedName("AR"), "Spring");
  EXPECT_EQ(EventInfo(translated.ToJSONNode()).GetLocalizedName("ar"), "ربيع");

  // The minimum is inclusive: a build equal to it may show the event, and one more than the
  // current build hides it.
  plain.minBuildNumber = BuildInfo::info().buildNumber;
  EXPECT_TRUE(plain.CanShowEvent());
  plain.minBuildNumber = BuildInfo::info().buildNumber + 1;
  EXPECT_FALSE(plain.CanShowEvent());
}

TEST_F(EventInfoTest, ProgressRaisesItsEventAndTheRankKeepsOnlyRealAnswers) {
  LaunchGame();
  EventInfo info;
  int raised = 0;
  const Object listener;
  info.EventLocalInfoChanged.Subscribe(&listener, [&] { ++raised; });
  info.SetEventProgress(0.5f);
  info.SetEventProgress(0.5f);
  // The second call sets the same value and still raises the event, so a listener must not take a
  // signal as proof of a change.
  EXPECT_EQ(raised, 2);

  EventInfo other;
  other.CopyLocalDataFromInfo(&info);
  // Copying from null leaves the record as it was, so the 0.5 from the copy before it must remain.
  other.CopyLocalDataFromInfo(nullptr);
  EXPECT_EQ(other.eventProgress(), 0.5f);

  info.SetEndEventRank(-1);
  EXPECT_EQ(info.endEventRank, -1);
  info.SetEndEventRank(0);
  EXPECT_EQ(info.endEventRank, 0);
}

TEST_F(EventInfoTest, ThePictureComesFromTheUnpackedPackageOrNotAtAll) {
  LaunchGame();
  const EventInfo info;
  // Clears what an earlier unpacking may have left, so that the first load really finds no
  // picture.
  DataFolder::Remove("EventData");
  EXPECT_FALSE(info.LoadEventSprite());

  std::ifstream picture(SCARVALE_SOURCE_DIR "/content/server/packages/EVENT_LEVEL_DATA/eventimage.png",
                        std::ios::binary);
  ASSERT_TRUE(DataFolder::Write("EventData/eventimage.png", std::string(std::istreambuf_iterator<char>(picture), {})));
  const Sprite sprite = info.LoadEventSprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite.size(), Vec2(960, 480));
  // The pivot is in pixels and lies in the middle: half of 960 by 480.
  EXPECT_EQ(sprite.pivot(), Vec2(480, 240));
  EXPECT_TRUE(Logged("Texture: 960, 480"));

  // A damaged picture is logged and gives none.
  ASSERT_TRUE(DataFolder::Write("EventData/eventimage.png", "not a picture"));
  // A picture was loaded from this same path just before, so the empty result also shows that each
  // call reads the file again.
  EXPECT_FALSE(info.LoadEventSprite());
}

}  // namespace
}  // namespace sv
