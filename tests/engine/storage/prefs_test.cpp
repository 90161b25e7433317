/*
 * Checks that preferences survive relaunches, pauses, damage to their file, failed flushes and a
 * killed process. Values are changed in memory and reach the database on a flush, so tests
 * relaunch the engine, or open the database a second time, to see what was really stored. The last
 * test forks a process that flushes without end and is killed at varying moments.
 */
#include "engine/storage/prefs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/device/application.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/database.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using PrefsTest = EngineTest;

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossLaunches) {
  // The length is given because the text holds a zero byte, at which it would otherwise end: 24
  // characters, the zero and 0xff make 26.
  const std::string awkward("'); DROP TABLE prefs; --\0\xff", 26);
  Prefs::SetInt("int", -7);
  // A whole number stored as a float must come back as a float; asking for it as an int gives the
  // default of 5.
  Prefs::SetFloat("float", 2);
  Prefs::SetString("digits", "12");
  Prefs::SetString(awkward, awkward);
  Prefs::SetString("empty", "");
  Prefs::SetInt("deleted", 1);
  Prefs::Flush();
  // Deleted after it was flushed, so the relaunch must find the row gone from the file and not
  // just from memory.
  Prefs::DeleteKey("deleted");
  const Prefs::Values before = Prefs::all();

  Relaunch();
  EXPECT_EQ(Prefs::all(), before);
  EXPECT_EQ(Prefs::GetFloat("float"), 2);
  EXPECT_EQ(Prefs::GetInt("float", 5), 5);
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);

  Prefs::DeleteAll();
  Prefs::SetInt("int", -7);
  Relaunch();
  EXPECT_EQ(Prefs::all(), (Prefs::Values{{"int", -7}}));
}

TEST_F(PrefsTest, ASealedStoreKeepsWhatWasFlushedAndNothingAfter) {
  Prefs::SetInt("before", 1);
  Prefs::Seal();
  Prefs::SetInt("after", 2);
  Prefs::DeleteKey("before");
  // The values in memory still change after sealing; only the file is left alone.
  EXPECT_EQ(Prefs::GetInt("after"), 2);
  // Going to the background and shutting down both come after the seal, and neither may store the
  // later changes.
  Application::QueuePause(true);
  RunFrames();
  engine->Shutdown();

  Relaunch();
  EXPECT_EQ(Prefs::all(), (Prefs::Values{{"before", 1}}));
  EXPECT_FALSE(Prefs::isSealed());
}

TEST_F(PrefsTest, WhatIsWrittenOnTheWayToTheBackgroundIsStored) {
  const Object listener;
  Application::pauseChanged().Subscribe(&listener, [](bool) { Prefs::SetInt("left", 1); });
  Application::QueuePause(true);
  RunFrames();

  // Read through a second connection while the engine still runs, so the value must be in the file
  // by now and not wait for shutdown.
  EXPECT_EQ(Database(DataFolder::PathOf("prefs.db")).Run("SELECT value FROM prefs WHERE key = 'left'").size(), 1u);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  // About 50,000 characters of values spread the database over many pages, so that it can be
  // damaged in the middle.
  for (int i = 0; i < 500; ++i) Prefs::SetString(std::to_string(i), std::string(100, 'x'));
  Relaunch();
  const std::string sound = DataFolder::Read("prefs.db").value();
  // Text that is no database, a file cut in half, and one whose start is intact but which has 4096
  // bytes overwritten from offset 8192.
  const std::pair<std::string, std::string> cases[] = {
      {"prefs.db.damaged", "This is no database at all."},
      {"prefs.db.damaged-2", sound.substr(0, sound.size() / 2)},
      {"prefs.db.damaged-3", std::string(sound).replace(8192, 4096, 4096, '\xee')}};

  for (const auto& [aside, bytes] : cases) {
    Relaunch();
    DataFolder::Write("prefs.db", bytes);
    Relaunch();
    EXPECT_TRUE(Prefs::all().empty()) << aside;
    EXPECT_TRUE(Logged("kept as " + aside));
  }
  // Compared after all the cases have run, so a later file set aside under an earlier name would
  // show.
  for (const auto& [aside, bytes] : cases) EXPECT_TRUE(DataFolder::Read(aside) == bytes) << aside;

  Prefs::SetInt("fresh", 1);
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(PrefsTest, AFailedFlushStoresNothingAndIsMadeUpByTheNext) {
  {
    Database other(DataFolder::PathOf("prefs.db"));
    // FAIL stops the statement but keeps what was written before it. So if "a" is gone afterwards,
    // the flush itself has taken it back.
    other.Run("CREATE TRIGGER full BEFORE INSERT ON prefs WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_TRUE(other.Run("SELECT * FROM prefs").empty());
    other.Run("DROP TRIGGER full");
  }
  // The trigger is gone and the second connection closed, so the values still held in memory can
  // now be stored, both of them.
  Relaunch();
  EXPECT_EQ(Prefs::all().size(), 2u);
}

TEST_F(PrefsTest, AKillDuringAFlushLeavesTheOldValuesOrTheNew) {
  constexpr int KEYS = 200;
  for (int attempt = 0; attempt < 10; ++attempt) {
    // Ended before the fork, so that the child does not inherit an open database or the folder's
    // lock.
    engine.reset();
    int hasFlushed[2];
    ASSERT_EQ(pipe(hasFlushed), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      Relaunch();
      for (int round = 0;; ++round) {
        // Each value is the round number padded to 500 characters, so one flush writes some
        // 100,000 and takes long enough to be hit.
        for (int key = 0; key < KEYS; ++key) Prefs::SetString(std::to_string(key), fmt::format("{:500}", round));
        Prefs::Flush();
        if (round == 0) close(hasFlushed[1]);
      }
    }
    close(hasFlushed[1]);
    char nothing;
    // Returns 0 once every writing end is closed. The parent closed its own above and the child
    // closes its copy after the first flush, so this waits until old values exist.
    EXPECT_EQ(read(hasFlushed[0], &nothing, 1), 0);
    close(hasFlushed[0]);
    // From 0 to 6.3 ms over the ten attempts, so the kill falls at different points of the later
    // flushes.
    usleep(700 * attempt);
    kill(game, SIGKILL);
    // Waits until the process is really gone, and its lock with it, before launching on the same
    // folder.
    waitpid(game, nullptr, 0);

    Relaunch();
    ASSERT_EQ(Prefs::all().size(), size_t{KEYS});
    // Every key must hold the same round: two different ones would mean that half a flush was
    // kept.
    for (const auto& [key, value] : Prefs::all()) ASSERT_EQ(value, Prefs::all().at("0")) << key;
  }
}

}  // namespace
}  // namespace sv
