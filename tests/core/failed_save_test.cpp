/*
 * Runs the whole game while its save database refuses writes, and checks what the player is told
 * and what stays on disk. Earn changes the coins and lets frames pass, StoredCoins reads the file
 * itself, and Reports counts the log lines about the message. Saving fails exactly as long as a
 * FullDisk object is in scope, so where one is declared and where its block ends matter to each
 * check.
 */
#include <optional>

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "engine/base/strings.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/database.h"
#include "run/level_controller.h"
#include "run/ui/continue_popup.h"
#include "support/game_test.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

using enum SaveLocation;

/// Refuses every write of the save, as a full disk does, for as long as it lives.
class FullDisk {
 public:
  // The trigger is part of the database file, so it also stops inserts made through the game's own
  // connection.
  FullDisk() {
    database.Run(
        "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");
  }
  // Without the drop the trigger would stay in the file and go on refusing writes after this
  // object is gone.
  ~FullDisk() { database.Run("DROP TRIGGER full"); }

 private:
  Database database{DataFolder::PathOf("prefs.db")};
};

class FailedSaveTest : public GameTest {
 protected:
  static GenericTextPopup& message() { return *PopupController::instance()->genericTextPopup(); }

  // Opens the file afresh instead of asking Prefs, whose value in memory can be ahead of the disk.
  // The result is empty when the key has no row.
  static std::optional<int> StoredCoins() {
    const auto rows =
        Database(DataFolder::PathOf("prefs.db")).Run("SELECT value FROM prefs WHERE key = 'PLAYER_COINS'");
    if (rows.empty()) return std::nullopt;
    return static_cast<int>(std::get<int64_t>(rows[0][0]));
  }

  static int Reports() {
    return static_cast<int>(std::ranges::count_if(
        Log::recent(), [](const LogLine& line) { return Contains(line.text, "told that the game cannot be saved"); }));
  }

  // The frames are needed because the write is not made within SetInt but when a frame runs.
  void Earn(int coins) {
    SaveController::SetInt("PLAYER_COINS", coins, LocalAndCloud);
    RunFrames(2);
  }
};

TEST_F(FailedSaveTest, ThePlayerIsToldOnceWhileSavingFailsAndTheLastGoodSaveStays) {
  LaunchGame({{"PLAYER_COINS", 100}});
  RunSeconds(1);
  ASSERT_FALSE(message().isOpen());
  {
    const FullDisk disk;
    Earn(150);
    EXPECT_TRUE(message().isOpen());
    EXPECT_TRUE(Prefs::isFailing());
    // Closing the message by hand lets the nine further failures, 151 to 159, show that it is not
    // opened again.
    message().Hide();
    RunSeconds(0.5);
    for (int coins = 151; coins < 160; ++coins) Earn(coins);
    EXPECT_FALSE(message().isOpen()) << "one message for as long as saving fails";
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(StoredCoins(), 100);
  }
  // Once the disk takes writes again, what waited is stored without a word.
  Earn(200);
  EXPECT_FALSE(Prefs::isFailing());
  EXPECT_FALSE(message().isOpen());
  // The file goes straight from 100 to 200; none of the sums in between reached it.
  EXPECT_EQ(StoredCoins(), 200);
  EXPECT_TRUE(Logged("Saving to prefs.db works again"));

  // A later failure is a new one, and is told again.
  const FullDisk disk;
  Earn(250);
  EXPECT_TRUE(message().isOpen());
  // The write that succeeded in between ended the first failure, hence a second report.
  EXPECT_EQ(Reports(), 2);
  EXPECT_EQ(StoredCoins(), 200);
}

TEST_F(FailedSaveTest, AMessageThatARunTookAwayComesBackWhenTheRunEnds) {
  LaunchGame({{"PLAYER_COINS", 100}});
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  const FullDisk disk;
  Earn(150);
  ASSERT_TRUE(message().isOpen());
  // The play button was tapped just before: the run's scene load takes the message away unread.
  LevelController::instance()->RestartSelectedLevel(0);
  WaitForRunStart();
  // Another failed write during the run must not bring the message up; it has to wait for the end.
  Earn(160);
  RunSeconds(1);
  EXPECT_FALSE(message().isOpen()) << "a run plays on undisturbed";

  // A death followed by a declined continue is what ends the run here.
  Boulder::Instance()->SetDead(false, 0, DeathCondition::Avalanche);
  RunFrames(3);
  UIController::instance()->continuePopup()->CancelContinue();
  RunSeconds(1);
  EXPECT_FALSE(StateController::IsGameRunning());
  EXPECT_TRUE(message().isOpen());
}

}  // namespace
}  // namespace sv
