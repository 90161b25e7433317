/*
 * Follows a configuration from its JSON text to the values that are read out of it. A deserialized
 * record becomes the current instance, in which GameConfigInt and TryGetValue look up a cell by
 * tab, id and field. The loader gets its record from the service, the copy cached in Prefs or the
 * built-in file, and the tests tell these apart by the variant name each one holds. Loader and
 * settings are shared content and the cache lives in Prefs, so the steps within a test depend on
 * their order.
 */
#include <cmath>

#include "core/json.h"
#include "engine/content/content.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "gamedata/backend/public_request.h"
#include "gamedata/remoteconfig/config_data.h"
#include "gamedata/remoteconfig/config_data_loaders.h"
#include "gamedata/remoteconfig/duration.h"
#include "gamedata/remoteconfig/game_config_value.h"
#include "support/engine_test.h"
#include "support/loopback_service.h"

namespace sv {
namespace {

/// As the generator writes a record: one tab, "shop", of offers with a price and a label.
class ShopConfig : public AConfigData {
 public:
  struct Offer : ABaseConfigClass {
    void OnAfterDeserializeFields() override {
      // A lookup casts to the type that the caller asks for, so the type stored here matters: the
      // label, stored as a string, throws std::bad_any_cast when read as an int.
      dict["price"] = price;
      dict["label"] = label;
    }
    int price = 0;
    std::string label;
  };

  std::vector<Offer> shop;

 protected:
  void Read(const Json& record) override {
    AConfigData::Read(record);
    for (const Json& item : ListMember(record, "shop")) {
      Offer& offer = shop.emplace_back();
      offer.id = Member<std::string>(item, "id").value_or("");
      // Unlike id and label, which fall back to empty text, a missing or non-numeric price throws
      // and so rejects the whole record.
      offer.price = item.at("price").get<int>();
      offer.label = Member<std::string>(item, "label").value_or("");
      // Runs last, because the dictionary takes copies of the fields as they are at this moment.
      offer.OnAfterDeserialize();
    }
  }

  std::optional<std::any> InternalTryGetValue(std::string_view tab, std::string_view itemId,
                                              std::string_view field) const override {
    if (tab != "shop") return std::nullopt;
    for (const Offer& offer : shop) {
      const auto entry = offer.dict.find(field);
      // The first offer with both the id and the field wins; an unknown tab, id or field ends in
      // nullopt.
      if (offer.id == itemId && entry != offer.dict.end()) return entry->second;
    }
    return std::nullopt;
  }
};

// The variant is pasted in unescaped, and callers put the result inside single-quoted YAML, so it
// must hold no quotes or backslashes. Doubled braces are literal ones to fmt.
std::string Shop(std::string_view variant, int price) {
  return fmt::format(R"({{"variant": "{}", "shop": [{{"id": "offer1", "price": {}, "label": "Big"}}]}})", variant,
                     price);
}

constexpr std::string_view CACHE_KEY = VelluConfigServerDataLoader::CACHED_GAME_CONFIG_KEY;
constexpr std::string_view CACHED_VERSION_KEY = VelluConfigServerDataLoader::CACHED_DATA_VERSION_KEY;

class RemoteConfigTest : public EngineTest {
 protected:
  RemoteConfigTest() {
    Content::Define("Configs/GameConfig", "{asset: TextAsset, text: '" + Shop("BuiltIn", 1) + "'}");
  }

  /// Runs a load to its end, and answers the variant that arrived, or "none".
  std::string Load(const std::function<void(VelluConfigServerDataLoader&,
                                            std::function<void(std::shared_ptr<ShopConfig>)>)>& start) {
    std::string arrived;
    bool hasFailed = false;
    VelluConfigServerDataLoader& loader = Content::Get<VelluConfigServerDataLoader>("GameConfiguration/ServerLoader");
    // Both callbacks refer to locals of this call. The loader outlives the call, so the error
    // callback is cleared again below.
    loader.OnConfigDataLoadError = [&] { hasFailed = true; };
    start(loader, [&](std::shared_ptr<ShopConfig> record) { arrived = record->variant; });
    // The bound of 60 rounds ends a load that reports neither a record nor an error, which is then
    // answered as "none".
    for (int frame = 0; frame < 60 && arrived.empty() && !hasFailed; ++frame) {
      Http::AwaitAnswers(0.05);
      RunFrames();
    }
    loader.OnConfigDataLoadError = nullptr;
    return hasFailed ? "failed" : arrived.empty() ? "none" : arrived;
  }

  std::string LoadFromServer() {
    // The loader's type is deduced here, so the template keyword is needed for
    // LoadAsync<ShopConfig> to parse as a template call.
    return Load([](auto& loader, auto onLoaded) { loader.template LoadAsync<ShopConfig>(onLoaded); });
  }
};

TEST(DurationTest, ANumberAndAUnitMakeSecondsAndBack) {
  const std::tuple<std::string_view, float> parses[] = {
      {"2 h", 7200}, {"1.5 days", 129600}, {"1.5 hours", 5400}, {" s", 0}, {"3 ", 3}, {"1 w", 604800}};
  // A single space parts number and unit. With nothing before it the number is 0, and with nothing
  // after it the unit is seconds.
  for (const auto& [text, seconds] : parses) EXPECT_FLOAT_EQ(Duration::ParseToSeconds(text), seconds) << text;
  // Outer spaces are not trimmed, two spaces are not one, and a bare number without the space is
  // refused.
  for (const std::string_view text : {" 3 min ", "1.5  hours", "3", "x min"})
    EXPECT_ANY_THROW(Duration::ParseToSeconds(text)) << text;
  try {
    Duration("2 Hours");
    FAIL();
  } catch (const std::invalid_argument& error) {
    // Unit names are case-sensitive, and the message quotes the unit as it was written.
    EXPECT_STREQ(error.what(), "Incorrect interval 'Hours'");
  }
  EXPECT_EQ(Duration::IntervalToString(Duration::Interval::HOUR, 1), "hour");
  EXPECT_EQ(Duration::IntervalToString(Duration::Interval::HOUR, 1.5f), "hours");
  EXPECT_EQ(Duration::IntervalToSeconds(static_cast<Duration::Interval>(7)), 0);
  const std::tuple<float, std::string_view> texts[] = {
      {604800, "1 week"}, {90, "1.5 minutes"}, {7200, "2 hours"}, {0.5f, ""}, {1, "1 second"}};
  // The largest unit that fits at least once is used: 90 seconds are 1.5 minutes, not 90 seconds
  // or a fraction of an hour. Below one second no unit fits and the text is empty.
  for (const auto& [seconds, text] : texts) EXPECT_EQ(Duration(seconds).ToString(), text) << seconds;
}

TEST_F(RemoteConfigTest, AValueReadsItsDefaultUntilARecordHoldsItAndThenKeepsIt) {
  GameConfigInt price;
  price.m_defaultValue = 5;
  price.m_isDynamicValid = true;
  price.m_tab = "shop";
  price.m_id = "offer1";
  price.m_field = "price";
  GameConfigInt fixed = price;
  fixed.m_isDynamicValid = false;
  GameConfigInt missing = price;
  missing.m_field = "discount";
  // No record exists yet, so this reads the default without keeping it; the same object still
  // picks up 12 below.
  EXPECT_EQ(price.value(), 5);

  // The returned record is not needed: deserializing also makes it the current one.
  AConfigData::Deserialize<ShopConfig>(Shop("A", 12));
  EXPECT_EQ(price.value(), 12);
  EXPECT_EQ(fixed.value(), 5);
  EXPECT_EQ(missing.value(), 5);
  AConfigData::Deserialize<ShopConfig>(Shop("B", 30));
  // The first value found in a record stays for the life of the object, so record B's 30 does not
  // reach it.
  EXPECT_EQ(static_cast<int>(price), 12);

  int value = 0;
  EXPECT_TRUE(AConfigData::TryGetValue("shop.offer1.price", value));
  EXPECT_EQ(value, 30);
  // A path needs all three parts. A failed lookup also resets the output, here from 30 to 0.
  EXPECT_FALSE(AConfigData::TryGetValue("shop.offer1", value));
  EXPECT_EQ(value, 0);
  std::string label;
  EXPECT_TRUE(AConfigData::TryGetValue("shop", "offer1", "label", label));
  EXPECT_EQ(label, "Big");
  EXPECT_THROW(AConfigData::TryGetValue("shop.offer1.label", value), std::bad_any_cast);
  EXPECT_ANY_THROW(AConfigData::Deserialize<ShopConfig>(R"({"variant": "C", "shop": [{"price": "high"}]})"));
  // The failed record C threw before it could replace B as the current instance.
  EXPECT_EQ(std::dynamic_pointer_cast<ShopConfig>(AConfigData::m_instance())->variant, "B");
}

TEST_F(RemoteConfigTest, TheServerTheCacheAndTheBuiltInFileEachGiveTheConfiguration) {
  // The game's own service: a client id, the data version, then the configuration, which is kept.
  EXPECT_EQ(LoadFromServer(), "Default");
  EXPECT_EQ(Prefs::GetString(VelluConfigServerLoginController::CACHED_CLIENT_ID_KEY).size(), 32u);
  EXPECT_EQ(Prefs::GetString(CACHED_VERSION_KEY), "1.0.0");
  EXPECT_EQ(Prefs::GetString(CACHE_KEY), R"({"variant":"Default"})");
  EXPECT_EQ(*Member<std::string>(*ParseJson(Prefs::GetString("GameConfigurationModule_Analytics_UserData")), "config"),
            "Default");

  // The same data version again: the cached copy, and no download.
  Prefs::SetString(CACHE_KEY, Shop("Cached", 2));
  // The stored version still equals the service's 1.0.0, so the text planted in the cache is used;
  // a download would have answered "Default".
  EXPECT_EQ(LoadFromServer(), "Cached");
  // A key without the final space is another entry.
  Prefs::SetString(std::string(Trim(CACHE_KEY)), Shop("Other", 2));
  Prefs::DeleteKey(CACHE_KEY);
  EXPECT_EQ(Load([](auto& loader, auto onLoaded) { loader.template LoadCachedDataAsync<ShopConfig>(onLoaded); }),
            "BuiltIn");

  // A new data version is downloaded.
  LoopbackService server(
      {{"configuration.json", R"({"dataVersion": "2.0.0", "configuration": )" + Shop("B", 4) + "}"}});
  // The service now names 2.0.0 while 1.0.0 is stored, so the cached copy is passed over and both
  // entries are replaced.
  EXPECT_EQ(LoadFromServer(), "B");
  EXPECT_EQ(Prefs::GetString(CACHED_VERSION_KEY), "2.0.0");

  // Offline: the cached copy, then the built-in file, then nothing.
  Network::SetReachable(false);
  EXPECT_EQ(LoadFromServer(), "B");
  Content::Get<VelluConfigServerDataLoader>("GameConfiguration/ServerLoader").ClearConfigCache();
  EXPECT_EQ(LoadFromServer(), "BuiltIn");
  // With the cache cleared and no file of this name, the last source is gone and the error
  // callback fires. Loading the default directly reports nothing at all, hence "none" below.
  Content::Get<GeneratedFileSettings>("GameConfiguration/FileSettings").m_configName = "Missing";
  EXPECT_EQ(LoadFromServer(), "failed");
  EXPECT_EQ(Load([](auto& loader, auto onLoaded) { loader.template LoadDefaultDataAsync<ShopConfig>(onLoaded); }),
            "none");
  // The settings are shared content, so the name is put back for whatever loads next.
  Content::Get<GeneratedFileSettings>("GameConfiguration/FileSettings").m_configName = "GameConfig";
}

TEST_F(RemoteConfigTest, OnlyAConfigurationThatReadsIsKept) {
  Prefs::SetString(CACHE_KEY, Shop("Cached", 2));
  Prefs::SetString(CACHED_VERSION_KEY, "1.0.0");
  LoopbackService server({{"configuration.json", R"({"dataVersion": "3.0.0", "configuration": "oops"})"}});
  EXPECT_EQ(LoadFromServer(), "Cached");
  // The version must stay that of the copy actually kept. Had 3.0.0 been stored, the next check
  // would match and never download a corrected configuration of that version.
  EXPECT_EQ(Prefs::GetString(CACHED_VERSION_KEY), "1.0.0");
  EXPECT_TRUE(Logged("A configuration cannot be read"));

  // A cached copy that does not read counts as none.
  Prefs::SetString(CACHE_KEY, "{");
  EXPECT_EQ(LoadFromServer(), "BuiltIn");
  // The built-in record is only a fallback and is not written to the cache.
  EXPECT_EQ(Prefs::GetString(CACHE_KEY), "{");
}

TEST_F(RemoteConfigTest, QueryValuesTravelEscapedAndARequestOutlivesASceneLoad) {
  // Escaping works on UTF-8 bytes, so the two-byte é becomes two escapes, and a space becomes %20
  // rather than a plus sign.
  EXPECT_EQ(PublicRequest::Escape("1.0 beta&x=y/é"), "1.0%20beta%26x%3Dy%2F%C3%A9");
  // Unescaped, this id would end the query before itself and the service would send its data version instead.
  Prefs::SetString(VelluConfigServerLoginController::CACHED_CLIENT_ID_KEY, "&x");
  std::string arrived;
  Content::Get<VelluConfigServerDataLoader>("GameConfiguration/ServerLoader")
      .LoadAsync<ShopConfig>([&](std::shared_ptr<ShopConfig> record) { arrived = record->variant; });
  // The scene changes before a single frame has run, so the request is still under way. Afterwards
  // its runner must be gone and the count back at zero.
  Scenes::Load("Empty");
  RunFrames(5);
  EXPECT_EQ(arrived, "Default");
  EXPECT_EQ(WebRequestService::m_runnerCounter(), 0);
  EXPECT_FALSE(Scenes::FindNode("WebRequestService"));
}

TEST_F(RemoteConfigTest, AVariantIsDrawnByWeightOnceForGood) {
  Content::Define(
      "Configs/TestVariants",
      R"({asset: TextAsset, text: '{"Variants": [{"variant": "A", "weight": 1}, {"variant": "B", "weight": 3}, {"variant": "C", "weight": 0}]}'})");
  GeneratedFileSettings settings;
  settings.m_variantName = "TestVariants";
  OfflineVariantSelector selector(settings);
  EXPECT_EQ(selector.GetAllVariantsInString(), "A|B|C");
  int firsts = 0;
  for (int install = 0; install < 400; ++install) {
    // The drawn variant is stored, so without this every round after the first would repeat it.
    Prefs::DeleteKey(OfflineVariantSelector::VARIANT_KEY);
    firsts += selector.Select() == "A" ? 1 : 0;
  }
  // Weights 1, 3 and 0 give A a quarter of 400 draws, 100 on average. The standard deviation is
  // about 8.7, so a margin of 30 rarely fails by chance.
  EXPECT_NEAR(firsts, 100, 30);
  const std::string kept = selector.Select();
  EXPECT_EQ(selector.Select(), kept);

  // A variant's file is named after the configuration, an underscore and the variant.
  Content::Define("Configs/GameConfig_" + kept, "{asset: TextAsset, text: '" + Shop(kept, 7) + "'}");
  auto& offline = Content::Get<OfflineConfigDataLoader>("GameConfiguration/OfflineLoader");
  // The loader gets its own copy, so renaming the variant list further down does not touch it.
  offline.fileSettings = std::make_shared<GeneratedFileSettings>(settings);
  EXPECT_EQ(offline.Load<ShopConfig>()->variant, kept);
  EXPECT_FALSE(offline.LoadVariant<ShopConfig>("Unknown"));
  settings.m_variantName = "Missing";
  Prefs::DeleteKey(OfflineVariantSelector::VARIANT_KEY);
  EXPECT_EQ(OfflineVariantSelector(settings).Select(), "");
}

TEST(GeneratedFileSettingsTest, EachMistakeHasItsMessage) {
  GeneratedFileSettings settings;
  std::vector<std::string> errors;
  EXPECT_FALSE(settings.IsValid(errors));
  EXPECT_EQ(errors, std::vector<std::string>{"Please set Output folder"});
  settings.m_outputFolder.path = "content/Configs";
  settings.m_masterClassName = "Config Data";
  settings.m_variantName = settings.m_configName;
  EXPECT_FALSE(settings.IsValid(errors));
  // The earlier output folder message is gone: each check starts its list afresh instead of
  // appending.
  EXPECT_EQ(errors, (std::vector<std::string>{"Master Class Name cannot contain spaces",
                                              "Variant Name cannot be the same as Config Name"}));
}

}  // namespace
}  // namespace sv
