/*
 * Checks how SaveController keeps SAVE_KEYS, a JSON registry of the keys written to the cloud. Its
 * lists "0", "1" and "2" hold the int, float and string keys. Writes and deletes change it, it
 * carries over from one launch to the next, and a missing or damaged one is rebuilt from the
 * values in Prefs.
 */
#include "core/save/save_controller.h"

#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using enum SaveLocation;

class SaveControllerTest : public EngineTest {
 protected:
  static std::string Registry() { return Prefs::GetString("SAVE_KEYS"); }
};

TEST_F(SaveControllerTest, TheRegistryFollowsCloudWritesAcrossLaunches) {
  SaveController::SetInt("A", 1, LocalAndCloud);
  SaveController::SetString("B", "b", CloudOnly);
  // "A" changes its type here, so it has to move from list "0" to list "2".
  SaveController::SetString("A", "a", LocalAndCloud);
  SaveController::SetFloat("C", 0.5f, LocalAndCloud);
  // A later write that is only local does not take "C" off the registry.
  SaveController::SetFloat("C", 1.5f, LocalOnly);
  SaveController::SetInt("GONE", 1, LocalAndCloud);
  SaveController::DeleteKey("GONE");
  SaveController::SetInt("PLAYER_GEMS", 3, LocalOnly);
  EXPECT_TRUE(Logged("SaveKey was found in the Cloud migration list: PLAYER_GEMS"));

  // No frame has run, so it is the quit that stores these.
  Relaunch();
  EXPECT_EQ(SaveController::GetString("B"), "b");
  EXPECT_EQ(SaveController::GetInt("PLAYER_GEMS"), 3);
  EXPECT_FALSE(SaveController::HasKey("GONE"));
  SaveController::SetInt("D", 1, LocalAndCloud);
  RunFrames();
  EXPECT_EQ(Registry(), R"({"0":["D"],"1":["C"],"2":["A","B"]})");
}

TEST_F(SaveControllerTest, AMissingOrDamagedRegistryIsRebuilt) {
  Prefs::SetInt("PLAYER_COINS", 7);
  Prefs::SetString("INVENTORY", "{}");
  // "absent" is a marker for deleting the key. The others are empty, cut off or wrongly shaped,
  // and the "X" in some of them must not survive the rebuild.
  for (const char* damage : {"absent", "", "{\"0\":[\"X\"", "[]", R"({"0":3})", R"({"0":["X"],"2":[4]})"}) {
    damage == std::string("absent") ? Prefs::DeleteKey("SAVE_KEYS") : Prefs::SetString("SAVE_KEYS", damage);
    Relaunch();
    SaveController::instance();
    EXPECT_EQ(Registry(), R"({"0":["PLAYER_COINS"],"1":[],"2":["INVENTORY"]})") << damage;
    EXPECT_EQ(Prefs::GetInt("PLAYER_COINS"), 7);
  }
}

TEST_F(SaveControllerTest, AWipeKeepsProtectedKeysAndNeverLogsTheDeviceId) {
  SaveController::AddProtectedKey("KEPT", SaveType::Int);
  SaveController::AddProtectedKey("UNSET", SaveType::Int);
  SaveController::SetInt("KEPT", 4, LocalOnly);
  SaveController::SetInt("LOST", 5, LocalAndCloud);
  SaveController::SetString("FAKE_DEVICE_ID", "my-login", LocalOnly);
  SaveController::DeleteNonEssentialKeysImmediate();
  // Read before a frame has run, when the registry itself is gone as well.
  EXPECT_EQ(Prefs::all(), (Prefs::Values{{"FAKE_DEVICE_ID", "my-login"}, {"KEPT", 4}}));
  EXPECT_TRUE(Logged("No Cache: UNSET"));
  EXPECT_FALSE(Logged("my-login"));
  RunFrames();
  // "LOST" is still listed although its value was wiped. "KEPT" was only ever written locally, so
  // it is not.
  EXPECT_EQ(Registry(), R"({"0":["LOST"],"1":[],"2":[]})");
}

TEST_F(SaveControllerTest, AddingStartsFromTheDefaultAndSaturates) {
  SaveController::SetAddInt("K", 5, 10, LocalOnly);
  EXPECT_EQ(SaveController::GetInt("K"), 15);
  // 15 + INT_MAX would overflow an int, so the sum stops at the largest value.
  SaveController::SetAddInt("K", INT_MAX, 0, LocalOnly);
  EXPECT_EQ(SaveController::GetInt("K"), INT_MAX);
}

}  // namespace
}  // namespace sv
