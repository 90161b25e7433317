/*
 * Checks how the nickname popup filters names, which message it shows for a refusal and when it
 * reports back to its caller. The filter and the messages are tested as plain functions, while the
 * popup tests first log in to the in-process service, because a name has to be accepted there. The
 * word list from the game's content is run against the game's own texts to catch pieces that would
 * refuse ordinary names.
 */
#include "gamedata/backend/nickname_input_popup.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "core/tunables/variables.h"
#include "engine/base/strings.h"
#include "engine/ui/controls/text_field.h"
#include "gamedata/backend/backend_loader.h"
#include "support/engine_test.h"

namespace sv {
namespace {

class NicknameTest : public EngineTest {
 protected:
  /// A backend client with the game's tokens, logged in to the service in this process.
  void LogIn() {
    Spawn(R"(BackendLoader: {appTokenDev: scarvale-development-7f3c, appTokenProd: scarvale-production-2b91,
                            loginAttemptInterval: 2})");
    RunFrames(5);
    // A failed assertion leaves LogIn but not the test that called it, which is why callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(BackendLoader::instance()->isLoggedIn());
  }
};

TEST_F(NicknameTest, EachRefusalOfTheServiceHasItsMessage) {
  const std::pair<int, std::string_view> cases[] = {
      {2006, "NICKNAME_TAKEN_BODY"},   {1007, "NICKNAME_INVALID_BODY"}, {-2, "NICKNAME_FAILED_BODY"},
      {1, "NICKNAME_FAILED_BODY"},     {1004, "NICKNAME_FAILED_BODY"},  {6002, "NICKNAME_FAILED_BODY"},
      {10002, "NICKNAME_FAILED_BODY"}, {7001, "NICKNAME_FAILED_BODY"},
  };
  // A taken and an invalid name have texts of their own; the other codes here share the general
  // failure text.
  for (const auto& [code, body] : cases) EXPECT_EQ(NicknameInputPopup::ErrorBodyId(code), body) << code;
}

TEST_F(NicknameTest, AListedWordIsRefusedInAnyCaseWhenWrittenInLowerCase) {
  EXPECT_TRUE(NicknameInputPopup::HasBadWord("BigRudeRoller", "mean|rude"));
  EXPECT_TRUE(NicknameInputPopup::HasBadWord("MEAN", "mean|rude"));
  EXPECT_FALSE(NicknameInputPopup::HasBadWord("Pebble", "mean|rude"));
  // The name is lowered before the search but the list is not, so a listed piece with a capital
  // can never match.
  EXPECT_FALSE(NicknameInputPopup::HasBadWord("rude", "Rude"));
  EXPECT_FALSE(NicknameInputPopup::HasBadWord(" ", "mean|rude"));
}

/// Every word of the game's English texts, and some everyday ones that the texts lack.
std::vector<std::string> EverydayWords() {
  // Many of these contain a shorter word that a careless list might hold, since the filter looks
  // for pieces anywhere in a name.
  std::vector<std::string> words = {"class",   "pass",    "assassin",  "scrap",   "shiitake", "cocktail", "title",
                                    "analyst", "button",  "therapist", "grape",   "hello",    "basement", "document",
                                    "peacock", "shuttle", "assist",    "matchup", "dickens",  "penistone"};
  // Captures what follows "en: " up to a quote, comma or brace: from "en: 'Play now'" it takes
  // "Play now", which is split into "play" and "now". A text with an apostrophe is cut there.
  const std::regex english(R"(\ben: '?([^',}]+))");
  for (const auto& file : std::filesystem::directory_iterator(SCARVALE_SOURCE_DIR "/content/Texts")) {
    std::ifstream stream(file.path());
    for (std::string line; std::getline(stream, line);) {
      std::smatch match;
      if (!std::regex_search(line, match, english)) continue;
      for (const std::string& word : Split(ToLower(match[1].str()), ' ')) words.push_back(word);
    }
  }
  return words;
}

TEST_F(NicknameTest, TheAuthoredListRefusesNoEverydayWord) {
  const std::string list = Content::Get<StringVariable>("Variables/Backend/ProfanityList").Value();
  for (const std::string& piece : Split(list, '|')) {
    EXPECT_FALSE(piece.empty()) << "an empty piece refuses every name";
    EXPECT_EQ(piece, ToLower(piece)) << "a piece with a capital refuses nothing";
  }
  const std::vector<std::string> words = EverydayWords();
  // The built-in list has 20 words, so this fails if the text files are not found or the pattern
  // no longer fits them, when the loop below would prove little.
  ASSERT_GT(words.size(), 500u);
  for (const std::string& word : words) EXPECT_FALSE(NicknameInputPopup::HasBadWord(word, list)) << word;
  // The counterpart of the loop above: a list that refused nothing would pass it.
  EXPECT_TRUE(NicknameInputPopup::HasBadWord("xXBitchXx", list));
}

TEST_F(NicknameTest, ThePopupTellsItsCallerOnceItHasClosed) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Node& node = Spawn("from: UI/Popups/NicknameInputPopup");
  NicknameInputPopup& popup = node.RequireComponent<NicknameInputPopup>();
  TextField& field = node.Find("Panel/Content/Name")->RequireComponent<TextField>();
  std::vector<bool> closes;
  // The half second lets the popup finish opening before the test uses it.
  const auto show = [&] {
    popup.Show("NAME", [&](bool isSet) { closes.push_back(isSet); });
    RunSeconds(0.5);
  };

  show();
  field.SetText("Rocky");
  popup.Cancel();
  // Cancelling starts the closing, and the callback waits until that has ended.
  EXPECT_TRUE(closes.empty());
  RunSeconds(0.5);
  EXPECT_EQ(closes, std::vector<bool>{false});

  // Opened again, it starts empty; a name is set once the service agrees.
  show();
  EXPECT_EQ(field.text(), "");
  field.SetText("Rocky");
  popup.Submit();
  EXPECT_TRUE(node.Find("Panel/Loading")->activeSelf());
  RunFrames(2);
  EXPECT_FALSE(node.Find("Panel/Loading")->activeSelf());
  // The service has agreed and the loading sign is gone, yet the caller hears of it after the
  // popup has closed.
  EXPECT_EQ(closes.size(), 1u);
  RunSeconds(0.5);
  EXPECT_EQ(closes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(BackendLoader::instance()->hasDisplayName());
}

TEST_F(NicknameTest, APopupWithoutItsWordListStillLetsANameThrough) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  // Overrides the prefab's word list with null; the name then goes to the service unfiltered and a
  // log line reports the missing list.
  Node& node = Spawn("{from: UI/Popups/NicknameInputPopup, NicknameInputPopup: {profanityList: null}}");
  NicknameInputPopup& popup = node.RequireComponent<NicknameInputPopup>();
  std::vector<bool> closes;
  popup.Show("NAME", [&](bool isSet) { closes.push_back(isSet); });
  RunSeconds(0.5);
  node.Find("Panel/Content/Name")->RequireComponent<TextField>().SetText("Rocky");
  popup.Submit();
  RunSeconds(0.5);
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_TRUE(BackendLoader::instance()->hasDisplayName());
  EXPECT_TRUE(Logged("No list of refused words"));
}

}  // namespace
}  // namespace sv
