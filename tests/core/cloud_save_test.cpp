/*
 * Tests how a save travels between this device and the cloud: what a snapshot holds, when it goes
 * up, how write locks decide which copy wins, and what the player's answer to the popup does. The
 * fixture launches a game and lets one upload pass; a test then edits the service's database row
 * to play another device, and runs the game until it reacts. Tests that edit the row call
 * LaunchUploaded first, because SetCloud changes a row but does not create one.
 */
#include <optional>

#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/database.h"
#include "garage/model/inventory.h"
#include "run/level_controller.h"
#include "server/service.h"
#include "support/game_test.h"
#include "ui/popups/overwrite_save_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

using enum SaveLocation;

// The two amounts differ, so a coin count alone tells which save is in force.
constexpr int LOCAL_COINS = 300;
constexpr int CLOUD_COINS = 4321;
// A snapshot stores each key as a type and a value: type 0 is an int, 1 a float and 2 a string.
const Json CLOUD_COINS_MEMBER = {{"type", 0}, {"value", CLOUD_COINS}};

/// The cloud's copy is the one that the service inside the game keeps in the data folder, which the tests edit as
/// another device or support staff would.
class CloudSaveTest : public GameTest {
 protected:
  /// A little longer than "CloudSaveInterval", which is at most a minute.
  const double interval = [] {
    const int seconds = IntVariable::ValueAt(SaveController::CLOUD_SAVE_INTERVAL_PATH, 0);
    if (seconds <= 0 || seconds > 60) throw std::logic_error("the cloud save interval is not 1 to 60 s");
    // The extra second lets a wait of this length span a whole save interval: 60 gives 61.
    return seconds + 1.0;
  }();

  // Opens the database that the game's service uses, anew for each call, so a query sees what the
  // service has stored by then.
  static Database Service() { return Database(server::Service::DatabasePath(DataFolder::path())); }

  // Empty until the first upload has made the row. CloudSnapshot has no such answer and needs the
  // row to exist.
  static std::optional<int64_t> CloudLock() {
    const auto rows = Service().Run("SELECT lock FROM records WHERE key = 'data'");
    return rows.empty() ? std::nullopt : std::optional(std::get<int64_t>(rows[0][0]));
  }
  static Json CloudSnapshot() {
    const auto rows = Service().Run("SELECT attachment FROM records WHERE key = 'data'");
    return ParseJson(std::get<std::string>(rows.at(0).at(0))).value();
  }
  /// The cloud's copy with some members replaced.
  static std::string CloudWith(const Json& changes) {
    Json snapshot = CloudSnapshot();
    // Replaces a member whole, so a change has to give both its type and its value.
    for (const auto& [key, member] : changes.items()) snapshot[key] = member;
    return Dump(snapshot);
  }
  static void SetCloud(int64_t lock, const std::string& attachment, bool isForced = false) {
    // The `value` column carries the mark of a forced save. It is written each time, so a call
    // without `isForced` also takes an earlier mark away.
    Service().Run("UPDATE records SET lock = ?, attachment = ?, value = ? WHERE key = 'data'",
                  {lock, attachment, isForced ? R"({"conflictType":"FORCED_SUPPORT"})" : R"("EMPTY")"});
  }

  /// Open and waiting for an answer.
  static OverwriteSavePopup* Question() {
    const auto popups = PopupController::instance();
    const auto popup = popups ? popups->overwriteSavePopup() : nullptr;
    return popup && popup->isOpen() ? popup.get() : nullptr;
  }
  static int Coins() { return CoinsController::instance()->coins().Get(); }

  /// A player past the tutorial whose save has gone up to the cloud once.
  void LaunchUploaded() {
    LaunchGame({{"PLAYER_COINS", LOCAL_COINS}, {"UNLOCKED_LEVELS", std::string("[2]")}});
    RunSeconds(interval);
    // ASSERT macros need a function that returns void, and on failure they leave only this helper.
    ASSERT_TRUE(CloudLock());
    ASSERT_EQ(SaveController::GetString("WRITELOCK"), std::to_string(*CloudLock()));
  }

  /// Another device moves the cloud's copy on, and this one meets it at its next upload.
  void MeetNewerCloudSave(const Json& changes) {
    // This device still holds the old lock, so one that is 5 higher makes the cloud's copy the
    // newer of the two.
    SetCloud(*CloudLock() + 5, CloudWith(changes));
    SaveController::instance().SaveToCloud();
    RunSeconds(1);
  }
};

TEST_F(CloudSaveTest, ASnapshotHoldsEachRegisteredKeyByItsTypeAndAppliesBack) {
  SaveController::SetInt("I", 4, LocalAndCloud);
  SaveController::SetFloat("F", 0.1f, LocalAndCloud);
  SaveController::SetString("S", "x", LocalAndCloud);
  SaveController::SetInt("GONE", 1, LocalAndCloud);
  // Deleted through Prefs, past the save controller: the key stays registered, so the snapshot
  // still lists it, with the value 0.
  Prefs::DeleteKey("GONE");
  SaveController::SetInt("LOCAL", 1, LocalOnly);
  // Compared as text, so the order of the members counts too, here the order in which the keys
  // were first set. LOCAL is missing because it was saved as LocalOnly.
  EXPECT_EQ(Dump(SaveController::GetDataNode()),
            R"({"I":{"type":0,"value":4},"F":{"type":1,"value":0.1},"S":{"type":2,"value":"x"},)"
            R"("GONE":{"type":0,"value":0}})");

  SaveController::SetDataFromJSON(*ParseJson(
      R"({"S":{"type":2,"value":"y"},"F":{"type":1,"value":2.5},"NEW":{"type":0,"value":7},"ODD":{"type":9,"value":1}})"));
  EXPECT_EQ(SaveController::GetString("S"), "y");
  EXPECT_EQ(SaveController::GetFloat("F"), 2.5f);
  EXPECT_EQ(SaveController::GetInt("NEW"), 7);
  // 9 is not one of the three types, so the member is skipped and the rest of the snapshot still
  // applies.
  EXPECT_FALSE(SaveController::HasKey("ODD"));
  // What the snapshot lacks stays.
  EXPECT_EQ(SaveController::GetInt("I"), 4);
  // The register groups the keys by type number. NEW has joined it from the snapshot, so the next
  // snapshot will hold it as well, while LOCAL and ODD are absent.
  EXPECT_EQ(Prefs::GetString("SAVE_KEYS"), R"({"0":["I","GONE","NEW"],"1":["F"],"2":["S"]})");

  const Json a = *ParseJson(R"({"A":1,"B":2,"C":3})");
  const Json b = *ParseJson(R"({"D":4,"C":3,"A":5})");
  // A differs in value, B is only in the first and D only in the second; C is equal and is left
  // out.
  EXPECT_EQ(SaveController::CompareJSONs(a, b), (std::vector<std::string>{"A", "B", "D"}));
}

TEST_F(CloudSaveTest, ANewPlayerOnlyDownloadsUntilTheTutorialIsDoneThenUploadsWithoutALock) {
  StartUp();
  // Two intervals give an upload time to happen, so the missing row shows that it was held back
  // and not merely late.
  RunSeconds(2 * interval);
  EXPECT_TRUE(Logged("Loaded From Cloud - No Existing data."));
  EXPECT_FALSE(CloudLock());

  StateController::SetTutorialState(StateController::TutorialState::Done);
  RunSeconds(interval);
  EXPECT_TRUE(Logged("Sending Player Data: [---]"));
  ASSERT_TRUE(CloudLock());
  EXPECT_EQ(SaveController::GetString("WRITELOCK"), std::to_string(*CloudLock()));
  // A finished tutorial is stored as 0, so this also checks that the key is in the snapshot at
  // all.
  EXPECT_EQ(CloudSnapshot()["TUTORIAL_STATE"], Json({{"type", 0}, {"value", 0}}));
}

TEST_F(CloudSaveTest, ADownloadAtLaunchIsReconciledByTheWriteLocks) {
  // Kept: the local save stands and later goes up. Asked: the popup opens and nothing changes yet.
  // Adopted: the cloud's save is taken without a question. Failed: the cloud's copy cannot be
  // read, so the local save and its lock stay and nothing goes up.
  enum class Outcome { Kept, Asked, Adopted, Failed };
  struct Case {
    const char* name;
    std::optional<int> localLock;
    int cloudLock;
    Json cloudChanges;
    bool isForced = false;
    // When set, it is stored as the cloud's copy just as it is and `cloudChanges` is ignored,
    // which allows text that is no JSON object.
    const char* attachment = nullptr;
    Outcome outcome;
  };
  // Differences in these two counters alone are no reason to ask, even when the cloud's lock is
  // newer.
  const Json minor = {{"SESSION_COUNT", {{"type", 0}, {"value", 99}}}, {"NUM_GAMES", {{"type", 0}, {"value", 99}}}};
  // The summary shows no boosters.
  const Json unseen = {{"BOOSTERS", {{"type", 2}, {"value", R"({"DamageDoubler":4})"}}}};
  const Json coins = {{"PLAYER_COINS", CLOUD_COINS_MEMBER}};
  // The numbers are the local lock and then the cloud's, so 12 and 15 make the cloud's copy newer.
  // A forced copy is adopted only if its lock is higher: 15 against 15 is kept. With no local lock
  // the player is asked even though the copies have the same content.
  const Case cases[] = {
      {"only counters differ", 12, 15, minor, false, nullptr, Outcome::Kept},
      {"the cloud's is older", 15, 12, coins, false, nullptr, Outcome::Kept},
      {"the summaries agree", 12, 15, unseen, false, nullptr, Outcome::Kept},
      {"the cloud's is newer", 12, 15, coins, false, nullptr, Outcome::Asked},
      {"no local lock", std::nullopt, 15, Json::object(), false, nullptr, Outcome::Asked},
      {"forced and newer", 12, 15, coins, true, nullptr, Outcome::Adopted},
      {"forced, with the same lock", 15, 15, coins, true, nullptr, Outcome::Kept},
      {"forced, with no local lock", std::nullopt, 15, coins, true, nullptr, Outcome::Adopted},
      {"no object", 12, 15, coins, false, "[1]", Outcome::Failed},
      {"forced, no object", std::nullopt, 15, coins, true, "not json", Outcome::Failed},
  };
  LaunchUploaded();
  // Taken once after the upload and put back for each case, so that no case starts from what the
  // one before it left.
  const Prefs::Values save = Prefs::all();
  const Json snapshot = CloudSnapshot();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Prefs and cloud are laid out between Relaunch and StartUp, so that the download at launch
    // already meets them.
    Relaunch();
    Prefs::DeleteAll();
    for (const auto& [key, value] : save) Prefs::Set(key, value);
    test.localLock ? Prefs::SetString("WRITELOCK", std::to_string(*test.localLock)) : Prefs::DeleteKey("WRITELOCK");
    Json cloud = snapshot;
    for (const auto& [key, member] : test.cloudChanges.items()) cloud[key] = member;
    SetCloud(test.cloudLock, test.attachment ? test.attachment : Dump(cloud), test.isForced);
    StartUp();
    RunSeconds(1);

    EXPECT_EQ(Question() != nullptr, test.outcome == Outcome::Asked);
    EXPECT_EQ(Coins(), test.outcome == Outcome::Adopted ? CLOUD_COINS : LOCAL_COINS);
    const std::string lock = SaveController::GetString("WRITELOCK");
    if (test.outcome == Outcome::Kept || test.outcome == Outcome::Adopted) {
      // A reconciled save holds the higher lock: 12 and 15 give 15, 15 and 12 also give 15, and a
      // missing local lock counts as 0.
      EXPECT_EQ(lock, std::to_string(std::max(test.cloudLock, test.localLock.value_or(0))));
    } else {
      EXPECT_EQ(lock, test.localLock ? std::to_string(*test.localLock) : "");
    }
    // Only a reconciled save goes up, and then it replaces the cloud's. An adopted one is first downloaded once
    // more, to find the locks equal.
    RunSeconds(test.outcome == Outcome::Adopted ? 2 * interval : interval);
    // The lock rises above the one the test wrote only when the service has accepted an upload.
    EXPECT_EQ(*CloudLock() > test.cloudLock, test.outcome == Outcome::Kept || test.outcome == Outcome::Adopted);
    if (test.outcome == Outcome::Kept) EXPECT_EQ(CloudSnapshot()["PLAYER_COINS"]["value"], LOCAL_COINS);
  }
}

TEST_F(CloudSaveTest, OnlyItsTwoButtonsAnswerTheQuestionAndNothingGoesUpUntilOneDoes) {
  LaunchUploaded();
  MeetNewerCloudSave({{"PLAYER_COINS", CLOUD_COINS_MEMBER}});
  OverwriteSavePopup* question = Question();
  ASSERT_TRUE(question);
  const int64_t cloudLock = *CloudLock();

  const auto sends = [] {
    return std::ranges::count_if(Log::recent(), [](const LogLine& line) { return Contains(line.text, "Sending"); });
  };
  // Counted, not just searched for, because the upload in LaunchUploaded may already have logged
  // such a line.
  const auto sentBefore = sends();
  // Neither Escape nor a touch outside the popup may count as an answer. Frames run between press
  // and release so that the game sees the key go down.
  Input::QueueKey(Key::Escape, true);
  RunFrames();
  Input::QueueKey(Key::Escape, false);
  const Vec2 outside(4, 4);
  Input::QueueTouch(0, TouchPhase::Began, outside);
  Input::QueueTouch(0, TouchPhase::Ended, outside);
  RunSeconds(interval);
  // Compares pointers: the same popup must still be open, not a new one in its place.
  ASSERT_EQ(Question(), question);
  EXPECT_TRUE(Logged("Cloud save waits until the player has chosen a save"));
  EXPECT_EQ(sends(), sentBefore);
  // Support forces the cloud's save meanwhile: the question still decides.
  SetCloud(cloudLock, CloudWith({{"PLAYER_COINS", CLOUD_COINS_MEMBER}}), true);
  // At launch a forced copy with a newer lock is adopted unasked; with the question open, the same
  // copy must leave the coins alone.
  SaveController::instance().LoadFromCloud();
  RunSeconds(1);
  EXPECT_EQ(Question(), question);
  EXPECT_EQ(Coins(), LOCAL_COINS);

  question->CancelThenClose();
  RunSeconds(1);
  EXPECT_FALSE(Question());
  // The upload that waited goes at once, and this device's save replaces the cloud's.
  EXPECT_GT(*CloudLock(), cloudLock);
  EXPECT_EQ(CloudSnapshot()["PLAYER_COINS"]["value"], LOCAL_COINS);
  EXPECT_EQ(Coins(), LOCAL_COINS);
}

TEST_F(CloudSaveTest, TakingTheCloudsSaveRestoresItsCoinsLevelsAndWeaponsAndKeepsWhatItLacks) {
  LaunchUploaded();
  // Set after the upload, so the cloud's copy lacks it. That it survives below shows that taking a
  // save merges it in and does not clear the rest.
  SaveController::SetInt("ONLY_HERE", 7, LocalAndCloud);
  // The inventory is JSON text inside a string member, so it is parsed, given one more item and
  // dumped to text again.
  Json inventory = *ParseJson(CloudSnapshot()["INVENTORY"]["value"].get<std::string>());
  inventory["items"].push_back({{"i", 14}, {"l", 21}, {"s", -1}, {"t", 3}});
  const size_t weapons = Inventory::mainInventory().weapons().size();
  // The other device had a gift waiting to be shown.
  const std::string gifts = R"([{"gems":3,"coins":20,"message":"From the other device"}])";
  MeetNewerCloudSave({{"PLAYER_COINS", CLOUD_COINS_MEMBER},
                      {"UNLOCKED_LEVELS", {{"type", 2}, {"value", "[5]"}}},
                      {"INVENTORY", {{"type", 2}, {"value", Dump(inventory)}}},
                      {"SUPPORT_REWARDS", {{"type", 2}, {"value", gifts}}}});
  OverwriteSavePopup* question = Question();
  ASSERT_TRUE(question);
  const int64_t cloudLock = *CloudLock();

  question->AgreeThenClose();
  RunSeconds(1);
  EXPECT_EQ(Coins(), CLOUD_COINS);
  EXPECT_EQ(LevelController::instance()->unlockedLevels(), std::vector<int>{5});
  EXPECT_EQ(Inventory::mainInventory().weapons().size(), weapons + 1);
  EXPECT_EQ(SaveController::GetInt("ONLY_HERE"), 7);
  // This device now holds the lock of the copy it took, so that copy no longer counts as newer.
  EXPECT_EQ(SaveController::GetString("WRITELOCK"), std::to_string(cloudLock));
  // Its gift waits for the hub in this launch too, and the save keeps it.
  EXPECT_EQ(
      RewardsController::supportRewards(),
      (std::vector<RewardsController::SupportReward>{{.gems = 3, .coins = 20, .message = "From the other device"}}));
  EXPECT_EQ(Prefs::GetString(RewardsController::SUPPORT_REWARDS_KEY), gifts);
}

TEST_F(CloudSaveTest, AQuestionInARunPausesItAndTheAnswerResumesIt) {
  LaunchUploaded();
  // Only the row is edited here. The upload that meets it is requested further down, once the run
  // is going.
  SetCloud(*CloudLock() + 5, CloudWith({{"PLAYER_COINS", CLOUD_COINS_MEMBER}}));
  LevelController::instance()->RestartSelectedLevel(0);
  // Runs until the game reports a run; the limit of 600 rounds turns one that never starts into a
  // failure instead of an endless loop.
  for (int frame = 0; !StateController::IsGameRunning(); ++frame) {
    ASSERT_LT(frame, 600) << "the run never starts";
    RunFrames();
  }
  RunSeconds(0.5);
  SaveController::instance().SaveToCloud();
  RunSeconds(1);
  OverwriteSavePopup* question = Question();
  ASSERT_TRUE(question);
  EXPECT_EQ(Time::timeScale(), 0);

  question->CancelThenClose();
  RunSeconds(2);
  EXPECT_TRUE(StateController::IsGameRunning());
  EXPECT_EQ(Time::timeScale(), 1);
  // Cancelling sent this device's save up, so both sides hold the same lock again.
  EXPECT_EQ(SaveController::GetString("WRITELOCK"), std::to_string(*CloudLock()));
}

TEST_F(CloudSaveTest, AQuestionThatASceneLoadTookAwayIsAskedAgainAtTheNextInterval) {
  LaunchUploaded();
  MeetNewerCloudSave({{"PLAYER_COINS", CLOUD_COINS_MEMBER}});
  ASSERT_TRUE(Question());
  // The popup goes with its scene and neither button has been pressed, so the choice between the
  // saves is still open.
  LoadGameplayScene();
  ASSERT_FALSE(Question());
  // Nothing here asks for an upload: the periodic save has to notice the lost question and open it
  // again by itself.
  RunSeconds(interval);
  EXPECT_TRUE(Logged("went unanswered with its scene"));
  EXPECT_TRUE(Question());
}

}  // namespace
}  // namespace sv
