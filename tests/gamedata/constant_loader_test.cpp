/*
 * Checks where a tunable value comes from: a stored remote row, a downloaded sheet or the asset's
 * own value. Sheets and remote rows are written straight to disk and prefs, and a relaunch or a
 * scene load makes the loader read them.
 */
#include "gamedata/constant_loader.h"

#include "core/json.h"
#include "core/pool/disable_by_time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "gamedata/data_loader.h"
#include "support/engine_test.h"

namespace sv {
namespace {

class ConstantLoaderTest : public EngineTest {
 protected:
  static void Download(const std::string& rows) {
    // The version number marks a sheet as downloaded; the file is written separately.
    Prefs::SetInt("LAST_VERSION_DOWNLOADED", 1);
    DataFolder::Write("constants.csv", "name,type,value\n" + rows);
  }

  /// Its asset says 10.
  static float Speed() {
    const std::string path = "Variables/Test/Speed";
    // Defined once, as a test may ask for the speed several times.
    if (!Content::Exists(path)) Content::Define(path, "{asset: FloatVariable, value: 10}");
    return FloatVariable::ValueAt(path, -1);
  }
};

TEST_F(ConstantLoaderTest, AStoredRemoteRowHoldsOverTheSheetOverTheAsset) {
  const std::string remote = R"([{"type":"float"}, 4, {"name":"Speed","type":"float","value":"30"}])";
  // A wrong type or a NaN falls back to the asset's 10, and of two rows the first wins. Remote
  // entries without a name or of the wrong kind are skipped. A sheet that ends in a newline gives
  // no value, yet the remote 30 still holds.
  const std::tuple<std::string, std::string, float> cases[] = {
      {"Other,float,20", "[]", 10},    {"Speed,int,20", "[]", 10},
      {"Speed,float,NaN", "[]", 10},   {"Speed,float,20\nSpeed,float,25", "[]", 20},
      {"Speed,float,20", remote, 30},  {"Speed,float,20", R"([{"name":"Speed","type":"float","value":"fast"}])", 20},
      {"Speed,float,20", "[{", 20},    {"Speed,float,20\n", "[]", 10},
      {"Speed,float,20\n", remote, 30}};
  for (const auto& [sheet, stored, speed] : cases) {
    Relaunch();
    Download(sheet);
    Prefs::SetString("SECONDARY_CONSTANTS", stored);
    EXPECT_EQ(Speed(), speed) << sheet << stored;
  }

  // A sheet that should be there, but is not, switches the remote rows off too.
  DataLoader::DeleteAllFiles();
  Relaunch();
  EXPECT_EQ(Speed(), 10);
}

TEST_F(ConstantLoaderTest, IntegersAndSwitchesAreStrict) {
  // 2.0 is a whole number and 2.5 is not. A switch needs the word, in any case and after a space,
  // so 1 is refused; an empty string is a value.
  Download("a,int,2.5\nb,int,2.0\nc,bool,1\nd,bool, TRUE\ne,string,");
  IntVariable asker;
  EXPECT_FALSE(ConstantLoader::Get<int>("a", asker));
  EXPECT_EQ(ConstantLoader::Get<int>("b", asker), 2);
  EXPECT_FALSE(ConstantLoader::Get<bool>("c", asker));
  EXPECT_EQ(ConstantLoader::Get<bool>("d", asker), true);
  EXPECT_EQ(ConstantLoader::Get<std::string>("e", asker), "");
}

TEST_F(ConstantLoaderTest, NewValuesWaitForAReload) {
  Scenes::Load("Empty");
  RunFrames();
  EXPECT_EQ(Speed(), 10);
  const auto timer = Spawn("DisableByTime: {time: Variables/Test/Speed}").GetComponent<DisableByTime>()->time;
  Download("Speed,float,20");
  ConstantLoader::instance().forceReloadCSVs = true;
  // The flag alone changes nothing until the next scene load.
  EXPECT_EQ(timer.Value(), 10);
  Scenes::Load("Empty");
  RunFrames();
  EXPECT_EQ(timer.Value(), 20);

  const Json reply = *ParseJson(R"({"data": [{"name": "Speed", "type": "float", "value": 30}]})");
  ConstantLoader::instance().OnGameDataValues(&reply);
  // A remote reply is stored but not applied to the running game; the relaunch brings it in.
  EXPECT_EQ(Speed(), 20);
  Relaunch();
  EXPECT_EQ(Speed(), 30);
}

TEST_F(ConstantLoaderTest, ALoaderCanKeepDataLocal) {
  Download("Speed,float,20");
  Spawn("DataLoader: {forceLocalData: true}");
  EXPECT_EQ(Speed(), 10);
}

}  // namespace
}  // namespace sv
