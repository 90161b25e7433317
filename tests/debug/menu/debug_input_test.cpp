/*
 * Checks how the debug menu turns the text of an input field into an int: a whole number in range
 * is returned without a log line, and unfit text gives no value and one line that names the caller
 * and quotes the text.
 */
#include "debug/menu/debug_input.h"

#include <limits>

#include "engine/ui/controls/text_field.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using DebugInputTest = EngineTest;

TEST_F(DebugInputTest, OnlyAWholeIntIsReadAndAnythingElseWarnsOnce) {
  struct Case {
    std::string_view text;
    std::optional<int> number;
  };
  // 2147483648 is one past the largest int, so it has to be refused and not wrapped or clamped;
  // spaces around a number are allowed.
  const Case cases[] = {{"12", 12},
                        {" -7 ", -7},
                        {"0", 0},
                        {"2147483647", std::numeric_limits<int>::max()},
                        {"-2147483648", std::numeric_limits<int>::min()},
                        {"12a", std::nullopt},
                        {"", std::nullopt},
                        {"coins", std::nullopt},
                        {"1.5", std::nullopt},
                        {"2147483648", std::nullopt},
                        {"-99999999999", std::nullopt}};
  TextField& field = Spawn("from: UI/Kit/TextField").RequireComponent<TextField>();
  for (const auto& [text, number] : cases) {
    SCOPED_TRACE(fmt::format("'{}'", text));
    field.SetText(text);
    const uint64_t linesBefore = Log::count();
    EXPECT_EQ(DebugInput::ReadWholeNumber(&field, "SetEnergyButton"), number);
    EXPECT_EQ(Log::count() - linesBefore, number ? 0u : 1u);
    if (!number) EXPECT_TRUE(Logged(fmt::format("[SetEnergyButton] \"{}\" is not a whole number", text)));
  }

  // A missing field is reported with its own message and also gives no value.
  EXPECT_EQ(DebugInput::ReadWholeNumber(nullptr, "GiveShardsButton"), std::nullopt);
  EXPECT_TRUE(Logged("[GiveShardsButton] Has no input field"));
}

}  // namespace
}  // namespace sv
