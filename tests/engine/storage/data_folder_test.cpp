/*
 * Checks how files are kept in the game's data folder, which names and folders are refused, and
 * how archives are packed and unpacked. The file tests work in the folder of the running engine;
 * the launch test gives that engine up first, because the folder is locked by whoever uses it.
 * Refusals are expected to change nothing, so several checks look at what is left afterwards.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/strings.h"
#include "engine/storage/zip.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using DataFolderTest = EngineTest;

// Launches a second engine on the folder and returns its complaint, or an empty string if it came
// up. That engine ends with the function and gives the folder back.
std::string RefusalOf(const std::string& folder) {
  try {
    const Engine launch({.dataFolder = folder});
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST_F(DataFolderTest, FilesAreWrittenMovedAndRemoved) {
  ASSERT_TRUE(DataFolder::Write("a/b/draft", "a longer text"));
  // Shorter than the first text, so a write that did not replace the whole file would leave a
  // tail.
  ASSERT_TRUE(DataFolder::Write("a/b/draft", "new"));
  ASSERT_TRUE(DataFolder::Write("final", "old"));
  EXPECT_TRUE(DataFolder::Move("a/b/draft", "final"));
  // The first move took the source away, so there is nothing left to move.
  EXPECT_FALSE(DataFolder::Move("a/b/draft", "final"));
  EXPECT_EQ(DataFolder::Read("final"), "new");

  EXPECT_FALSE(DataFolder::Write("a", "in place of a folder"));
  EXPECT_EQ(DataFolder::Read("a"), std::nullopt);
  EXPECT_TRUE(DataFolder::Remove("a"));
  EXPECT_FALSE(DataFolder::Exists("a/b"));
}

TEST_F(DataFolderTest, NoNameLeadsOutOfTheFolderOrToAllOfIt) {
  for (const std::string& name :
       {std::string(), std::string("."), std::string("./"), std::string("../scarvale-escaped"),
        std::string("a/../../scarvale-escaped"), DataFolder::path() + "/absolute"}) {
    EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
    EXPECT_FALSE(DataFolder::Remove(name)) << name;
  }
  // Shows that the refused removals, among them "" and ".", did not empty the folder.
  EXPECT_TRUE(DataFolder::Exists("prefs.db"));
}

TEST_F(DataFolderTest, ALaunchSaysWhyItCannotHaveTheFolder) {
  const std::string folder = DataFolder::path();
  // The running engine holds the lock, so it has to go before the test can take it.
  engine.reset();

  // A flock belongs to the opened file and not to the process, so this one shuts out an engine in
  // the same process as well.
  const int otherCopy = open((folder + "/lock").c_str(), O_RDWR);
  ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
  EXPECT_PRED2(Contains, RefusalOf(folder), "Another copy of the game");
  close(otherCopy);
  // "lock" is a file, so no folder can be made below it.
  EXPECT_PRED2(Contains, RefusalOf(folder + "/lock/below"), "cannot be written");
  EXPECT_EQ(RefusalOf(folder), "");
  Relaunch();
}

TEST_F(DataFolderTest, AnArchiveUnpacksToWhatWasPacked) {
  const Zip::Files files = {{"levels.csv", "1,2"}, {"deep/er/empty", ""}};
  EXPECT_EQ(Zip::Unpack(Zip::Pack(files)), files);
}

TEST_F(DataFolderTest, ADamagedArchiveOrOneThatLeadsOutsideUnpacksToNothing) {
  const std::string sound = Zip::Pack({{"first", "1"}, {"second", std::string(5000, 'x')}});
  std::string garbled = sound;
  // Twelve bytes on from the start of the entry's name is past its six letters; a single changed
  // byte there must be noticed.
  garbled[garbled.find("second") + 12] ^= 0x55;
  // The first entry is harmless in these three, yet it may not be unpacked either: one bad name
  // refuses the whole archive.
  const std::string archives[] = {Zip::Pack({{"first", "1"}, {"x/../../escaped", "2"}}),
                                  Zip::Pack({{"first", "1"}, {"x\\..\\..\\escaped", "2"}}),
                                  Zip::Pack({{"first", "1"}, {DataFolder::PathOf("escaped"), "2"}}),
                                  sound.substr(0, sound.size() / 2),
                                  garbled,
                                  "<html>Not found</html>",
                                  ""};

  // The pointer difference is the index of the archive that failed.
  for (const std::string& archive : archives) EXPECT_FALSE(Zip::Unpack(archive)) << &archive - archives;
}

}  // namespace
}  // namespace sv
