/*
 * Builds a small table of texts in two languages and checks the generated files and the reported
 * mistakes. The fixture reads the languages before a topic, and each test adds to that table or
 * generates from it.
 */
#include "text_table.h"

#include "support/engine_test.h"
#include "ui/localization/files/csv_reader.h"

namespace sv {
namespace {

class TextTableTest : public EngineTest {
 protected:
  TextTableTest() {
    table.ReadLanguages(Data::ParseYaml("[{name: English, code: en}, {name: Dutch, code: nl}]", "languages"));
    table.ReadTopic(Data::ParseYaml("YES: {en: 'Say \"yes\"', nl: Ja}\nNO: {en: <b>No</b>, nl: Nee}", "first"));
  }

  TextTable table;
};

TEST_F(TextTableTest, EveryFileFollowsTheOrderOfTheIdentifiers) {
  const auto files = table.Generate();
  // NO precedes YES although YES was written first. LONGEST takes "Nee" over "<b>No</b>", so tags
  // don't count towards the length.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"IDENTIFIERS", {"NO", "YES"}}, {"Dutch", {"Nee", "Ja"}}, {"LONGEST", {"Nee", "Say \"yes\""}}};
  for (const auto& [name, values] : expected) EXPECT_EQ(CsvReader(files.at(name)).ReadAll(), values);
}

TEST_F(TextTableTest, MistakesAreReportedWithFileAndLine) {
  // The unquoted comma in COMMA ends the English text, so YAML reads the second "well" as a key.
  table.ReadTopic(Data::ParseYaml(R"(YES: {en: Yes, nl: Ja}
HALF: {en: Half}
COMMA: {en: Well, well, nl: Zo}
DAY: {en: Day %DAY%, nl: Dag %DAG%})",
                                  "second"));
  // Both branches of a conditional are checked, while a concatenated or formatted identifier is
  // passed over.
  table.CheckCode(R"(GetTranslation("YES"); GetTranslation("PREFIX_" + name); GetTranslation(format("X{}", 1));
GetTranslation(isSure ? "NO" : "MAYBE");)",
                  "code");
  expectedFaults = 5;
  for (const char* message :
       {"second:1: YES is already given at first:1", "second:2: HALF has no 'nl'",
        "second:3: 'well' is no language code", "second:4: DAY has other variables", "code:2: no text 'MAYBE'"}) {
    EXPECT_TRUE(Logged(message)) << message;
  }
}

}  // namespace
}  // namespace sv
