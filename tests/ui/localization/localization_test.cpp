/*
 * Tests localization from its quoted value files up to labels, fonts and mirrored rows on screen.
 * A language's file holds bare values, and the value at a given position belongs to the identifier
 * at the same position in IDENTIFIERS. Tests plant such files in the cache before they first ask
 * for a translation, then switch languages and look at what the components show. The chosen
 * language lives in Prefs, so clearing those brings back the choice made on a first start.
 */
#include "ui/localization/localization.h"

#include "engine/device/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "engine/text/text_material.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "ui/localization/files/csv_reader.h"
#include "ui/localization/files/csv_writer.h"
#include "ui/localization/files/file_controller.h"
#include "ui/localization/fonts/font_language.h"
#include "ui/localization/localization_controller.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/right_to_left_mirror.h"
#include "ui/localization/sv_localization.h"

namespace sv {
namespace {

using Values = std::vector<std::string>;

std::string Quoted(const Values& values) {
  CsvWriter writer;
  writer.WriteMultiple(values);
  return writer.ToString();
}

class LocalizationTest : public EngineTest {
 protected:
  static void Cache(const std::string& name, const Values& values) {
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void.
    ASSERT_TRUE(DataFolder::Write("Localization/" + name + ".txt", Quoted(values)));
  }

  static std::string SavedLanguage() { return Prefs::GetString("Localization/Language"); }
  void SpawnController(std::string_view codes) {
    Spawn(fmt::format("LocalizationController: {{validLanguageCodes: {}}}", codes));
  }

  // Identifies the subscriber; the same object has to be given again to stop listening.
  Object listener;
};

TEST(LanguageFileFormat, ReadsQuotedValuesAndSkipsTheRest) {
  // A doubled quote stands for one quote, and whatever lies outside quotes is dropped. A value
  // still open at the end of the text counts, so a single quote character gives one empty value,
  // while text without quotes gives none.
  const std::pair<std::string_view, Values> cases[] = {
      {R"("a""b","c")", {"a\"b", "c"}},
      {R"("a""b""c")", {"a\"b\"c"}},
      {"junk \"a\nb\"\n\"\" junk", {"a\nb", ""}},
      {"no quotes", {}},
      {R"("a","never closed)", {"a", "never closed"}},
      {R"("a"")", {"a\""}},
      {"\"", {""}},
  };
  for (const auto& [text, values] : cases) EXPECT_EQ(CsvReader(text).ReadAll(), values) << text;
  // The writer must produce exactly the text that the first case reads.
  EXPECT_EQ(Quoted({"a\"b", "c"}), cases[0].first);
}

TEST_F(LocalizationTest, TheFirstStartFollowsTheDeviceOrElseEnglish) {
  Device::SetLocale("ar_EG.UTF-8");
  EXPECT_EQ(Localization::language().code, "ar");
  EXPECT_EQ(SavedLanguage(), "Arabic");

  // Finnish isn't on offer, but the saved Arabic goes before the device's language. After
  // DeleteAll nothing is saved, so the choice falls through to English.
  Device::SetLocale("fi_FI");
  Localization::StopDebugMode();
  EXPECT_EQ(Localization::language().code, "ar");
  Prefs::DeleteAll();
  Localization::StopDebugMode();
  EXPECT_EQ(SavedLanguage(), "English");
}

TEST_F(LocalizationTest, ALanguageIsFoundByPartOfItsNameAndAnnouncedOnce) {
  int changes = 0;
  Localization::onLanguageChanged().Subscribe(&listener, [&] { ++changes; });
  // "Klingon" finds nothing and "RAB" finds Arabic regardless of case. By the time "Arabic" is
  // asked for it is already current, so one change is announced.
  for (const char* name : {"English", "Klingon", "RAB", "Arabic"}) Localization::SetLanguage(name);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(SavedLanguage(), "Arabic");
}

TEST_F(LocalizationTest, CheckLanguagesComeAndGoWithoutBeingSaved) {
  const std::string english = Localization::GetTranslation("TAP_TO_CLOSE");
  // This check language shows the identifiers themselves, the next one empty texts. Stopping
  // returns to the saved language.
  Localization::StartDebugMode(DebugMode::IDENTIFIERS);
  EXPECT_EQ(Localization::GetTranslation("TAP_TO_CLOSE"), "TAP_TO_CLOSE");
  Localization::StartDebugMode(DebugMode::EMPTY);
  EXPECT_EQ(Localization::GetTranslation("TAP_TO_CLOSE"), "");
  Localization::StopDebugMode();
  EXPECT_EQ(Localization::GetTranslation("TAP_TO_CLOSE"), english);
  EXPECT_NE(english, "TAP_TO_CLOSE");
}

TEST_F(LocalizationTest, ADamagedCacheStillGivesWhatItCan) {
  // None of these entries describes a language: the first isn't JSON, the second is no object and
  // the third has a number for its name. The two languages counted below come with the game.
  Cache("Languages", {"{broken", "[1]", R"({"name": 5, "code": "xx"})"});
  Cache("IDENTIFIERS", {"ONE", "TWO"});
  // One value for two identifiers: TWO has no text in this cache or in the game, so its identifier
  // is shown.
  Cache("English", {"one"});
  EXPECT_EQ(Localization::languages().size(), 2);
  EXPECT_EQ(Localization::GetTranslation("ONE"), "one");
  EXPECT_EQ(Localization::GetTranslation("TWO"), "TWO");
  // What the short cache lacks, the texts that came with the game give.
  EXPECT_EQ(Localization::GetTranslation("TAP_TO_CLOSE"), "TAP TO CLOSE");

  Localization::StartDebugMode(DebugMode::EMPTY);
  EXPECT_EQ(Localization::language().name, "English");
}

TEST_F(LocalizationTest, TheCacheServesOnlyItsOwnBuildAndStaysInItsFolder) {
  FileController files;
  Cache("Old", {"old"});
  // Arabic.txt holds no quoted value, and the last name tries to leave the folder.
  files.SaveFiles("v2", {{"English.txt", "\"cached\""}, {"Arabic.txt", "no value"}, {"../escape.txt", "x"}});
  EXPECT_FALSE(DataFolder::Exists("escape.txt"));
  // Cached before the save, "Old" doesn't count as part of v2.
  EXPECT_FALSE(files.TryLoad("Old", "v2"));
  // A cache saved for another build is ignored, giving the same texts as a load without a version.
  // An unreadable file of the right build falls back in the same way.
  EXPECT_EQ(files.TryLoad("English", "v1"), files.TryLoad("English"));
  EXPECT_EQ(files.TryLoad("Arabic", "v2"), files.TryLoad("Arabic"));
  // Checked before the next load, the first here to be served from the cache.
  EXPECT_FALSE(files.anyFileLoadedFromCache);
  EXPECT_EQ(files.TryLoad("English", "v2"), Values{"cached"});
}

TEST_F(LocalizationTest, VariablesFillInPlaceholdersInOrderOfFirstUse) {
  // A variable without a value shows its name, so "5% or 6%" reads as a placeholder called " or
  // 6". Variables are filled in one after another: in "%A% %B%" A becomes "%B%" and B then fills
  // both, whereas in "%B% %A%" B is already done when A brings in another "%B%", which stays.
  const Values texts = {"%T% of %T%", "50\\% or 60\\%", "5% off", "5% or 6%", "%A% %B%", "%B% %A%"};
  const Values shown = {"T of T", "50\\% or 60\\%", "5% off", "5 or 6", "b b", "b %B%"};
  Cache("IDENTIFIERS", {"0", "1", "2", "3", "4", "5"});
  Cache("English", texts);
  Localization::SetVariable("A", "%B%");
  Localization::SetVariable("B", "b");
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Localization::GetTranslation(std::to_string(i)), shown[i]);

  Values heard;
  // The listener is called at once with the current text, hence "T of T" comes first.
  Localization::StartListeningForChanges("0", &listener, [&](const std::string& text) { heard.push_back(text); });
  Content::Define("Variables/T", "asset: LocalizationVariable");
  // Setting the same value twice is heard once. The asset's name, T, is the variable's name.
  for (const char* value : {"5", "5"}) Content::Get<LocalizationVariable>("Variables/T").SetValue(value);
  Localization::SetVariable("A", "unrelated");
  Localization::StopListeningForChanges("0", &listener);
  // Comes after the listener has left, so it isn't heard, though the translation does change.
  Localization::SetVariable("T", "6");
  EXPECT_EQ(heard, (Values{"T of T", "5 of 5"}));
  EXPECT_EQ(Localization::GetTranslation("0"), "6 of 6");
}

TEST_F(LocalizationTest, BothWaysOfShowingLeaveTagsAndReadingOrderAlone) {
  Cache("IDENTIFIERS", {"OFFER"});
  // The tags contain a percent sign, letters and digits that must survive capitals and digit
  // conversion, while the escaped percent sign after 10 loses its backslash.
  Cache("English", {"<size=75%>café</size> 10\\%"});
  Cache("Arabic", {"<color=#71FF41>خَصم</color> <sprite=1>10\\%"});
  Node& node = Spawn("{Label: , LocalizedText: {forceCaps: true}}");
  const Label& label = node.RequireComponent<Label>();
  node.RequireComponent<LocalizedText>().SetIdentifier("OFFER");
  EXPECT_EQ(SVLocalization::GetTranslation("OFFER"), "<size=75%>café</size> 10%");
  EXPECT_EQ(label.text(), "<size=75%>CAFÉ</size> 10%");
  EXPECT_FALSE(label.isRightToLeft());

  SVLocalization::SetLanguage("Arabic");
  // As a plain string the Arabic text loses its vowel mark and gets Arabic digits outside the
  // tags. The label keeps the mark and the digits 10, and is flagged as right to left instead.
  EXPECT_EQ(SVLocalization::GetTranslation("OFFER"), "<color=#71FF41>خصم</color> <sprite=1>١٠%");
  EXPECT_EQ(label.text(), "<color=#71FF41>خَصم</color> <sprite=1>10%");
  EXPECT_TRUE(label.isRightToLeft());
}

TEST_F(LocalizationTest, TheFontsHaveEveryCharacterOfEveryText) {
  const Font& font = Content::Get<Font>("Fonts/Heavy");
  const Values identifiers = FileController().TryLoad(FileController::IDENTIFIERS_FILE_NAME).value();
  ShapedText shaped;
  for (const auto& language : Localization::languages()) {
    Localization::SetLanguage(language->name);
    for (const std::string& identifier : identifiers) {
      shaped.Shape(SVLocalization::GetTranslation(identifier), font, {});
      // Glyph 0 is what a font gives for a character it lacks. Glyphs without a face are left out
      // of the check.
      const auto isMissing = [](const ShapedText::Glyph& glyph) { return glyph.face && glyph.id == 0; };
      EXPECT_FALSE(std::ranges::any_of(shaped.glyphs(), isMissing)) << identifier << " in " << language->name;
    }
  }
}

TEST_F(LocalizationTest, ARowReadsFromTheRightInArabicAndTurnsBackWithTheLanguage) {
  Localization::SetLanguage("English");
  Node& row = Spawn(R"(RectTransform: {size: [600, 100]}
RightToLeftMirror: {}
children:
  Art: {RectTransform: {anchor: Left, size: 80}, position: [14, 0]}
  Title: {RectTransform: {anchor: FillTop, size: [0, 40], margin: [120, 10, 190, 0]}, Label: {align: Left}}
  Tiles: {RectTransform: {anchor: BottomLeft, pivot: [0, 0], size: [200, 50]}, RowLayout: {align: Left, padding: [4, 0, 0, 0]}})");
  // Collects one value for each thing that mirroring touches, in the order in which the checks
  // below index them.
  const auto sides = [&] {
    const RectTransform& art = *RectTransform::Of(*row.Find("Art"));
    const RectTransform& title = *RectTransform::Of(*row.Find("Title"));
    const RectTransform& tiles = *RectTransform::Of(*row.Find("Tiles"));
    const RowLayout& layout = row.Find("Tiles")->RequireComponent<RowLayout>();
    return std::tuple(art.anchor().min.x, art.anchoredPosition().x, art.worldCenter().x - row.transform().position().x,
                      title.margin().left, row.Find("Title")->RequireComponent<Label>().align(), tiles.pivot().x,
                      layout.align.min.x, layout.padding.left);
  };
  const auto english = sides();
  // The art starts left of the row's position; the mirrored distance must be the same on the other
  // side.
  EXPECT_LT(std::get<2>(english), 0);

  Localization::SetLanguage("Arabic");
  const auto arabic = sides();
  // Anchor and pivot go from 0 to 1 and the offset changes sign. Margins and padding swap sides:
  // the title's left margin becomes 190, and the padding of 4 leaves the left.
  EXPECT_EQ(std::get<0>(arabic), 1);
  EXPECT_EQ(std::get<1>(arabic), -14);
  EXPECT_NEAR(std::get<2>(arabic), -std::get<2>(english), 1e-3);
  EXPECT_EQ(std::get<3>(arabic), 190);
  EXPECT_EQ(std::get<4>(arabic), TextAlign::Right);
  EXPECT_EQ(std::get<5>(arabic), 1);
  EXPECT_EQ(std::get<6>(arabic), 1);
  EXPECT_EQ(std::get<7>(arabic), 0);
  // Hidden, a row misses the change and catches up when it is shown; a second change of the same kind does nothing.
  row.SetActive(false);
  Localization::SetLanguage("English");
  row.SetActive(true);
  Localization::SetLanguage("English");
  // Exact equality shows that turning there and back leaves no drift, and that the repeated switch
  // to English didn't mirror the row again.
  EXPECT_EQ(sides(), english);
}

TEST_F(LocalizationTest, AHiddenLabelCatchesUpWhenItIsShown) {
  Node& node = Spawn("{Label: , LocalizedText: TAP_TO_CLOSE}");
  const Label& label = node.RequireComponent<Label>();
  const std::string english = label.text();
  node.SetActive(false);
  Localization::SetLanguage("Arabic");
  // While its node is inactive the label keeps the old text; activating it fetches the current
  // one.
  EXPECT_EQ(label.text(), english);
  node.SetActive(true);
  EXPECT_EQ(label.text(), Localization::GetTranslation("TAP_TO_CLOSE"));
  EXPECT_NE(label.text(), english);
}

TEST_F(LocalizationTest, AnUnknownIdentifierIsAContentMistake) {
  // The misspelt identifier is reported as a fault on spawning, which would otherwise fail the
  // test when the fixture is torn down.
  expectedFaults = 1;
  Spawn("{Label: , LocalizedText: TAP_TO_CLOES}");
  EXPECT_TRUE(Logged("no text 'TAP_TO_CLOES'"));
}

TEST_F(LocalizationTest, TheControllerKeepsToTheLanguagesOnOffer) {
  // The saved name matches no language, so the controller takes the first code of its list and
  // saves that.
  Prefs::SetString("Localization/Language", "Latin");
  SpawnController("[ar, en]");
  EXPECT_EQ(SavedLanguage(), "Arabic");
  RunFrames();
  // Steps wrap around at both ends of [ar, en]: back from ar gives en, forward from en gives ar.
  for (const auto& [step, code] : {std::pair{-1, "en"}, {1, "ar"}, {1, "en"}}) {
    LocalizationController::SwitchLanguage(step);
    EXPECT_EQ(LocalizationController::GetCurrentLanguage()->languageCode, code);
  }
  Localization::StartDebugMode(DebugMode::LONGEST);
  // A check language has no fonts of its own, so the first language on offer supplies them.
  EXPECT_EQ(LocalizationController::GetCurrentLanguage()->languageCode, "ar");
  EXPECT_TRUE(Logged("No matching font for language code (LONGEST)"));
}

TEST_F(LocalizationTest, ALabelKeepsItsVariantAndGetsItsOwnStyleBack) {
  SpawnController("[en, ar]");
  // The label asks for the Plain variant of one font, and LocalizedFont changes the font to Body.
  // The material must follow to Body_Plain rather than to Body's default.
  const Label& label =
      Spawn("{Label: {material: Fonts/Heavy_Plain, bold: true, characterSpacing: 0.1}, LocalizedFont: Regular}")
          .RequireComponent<Label>();
  RunFrames();
  EXPECT_EQ(label.font().assetName(), "Body");
  EXPECT_EQ(label.material().assetName(), "Body_Plain");

  Localization::SetLanguage("Arabic");
  // Arabic drops boldness and spacing. To bring them back for English, the label's original style
  // has to be remembered, as the label itself no longer holds it.
  EXPECT_FALSE(label.isBold());
  EXPECT_EQ(label.characterSpacing(), 0);
  Localization::SetLanguage("English");
  EXPECT_TRUE(label.isBold());
  EXPECT_EQ(label.characterSpacing(), 0.1f);
}

}  // namespace
}  // namespace sv
