/*
 * Reads growth rules from YAML and compares five rows of each with its expected column.
 */
#include "gamedata/growth.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(GrowthTest, EachRuleGivesItsColumn) {
  // Gain is added beside the power: row 3 of the fourth rule is 10 * (2^3 + 0.5 * 3) = 95.
  const std::pair<std::string, std::vector<float>> cases[] = {
      {"12", {12, 12, 12, 12, 12}},
      {"{from: 6, to: 3}", {6, 5.25f, 4.5f, 3.75f, 3}},
      {"{from: 1000, times: 1.11}", {1000, 1110, 1230, 1370, 1520}},
      {"{from: 10, gain: 0.5, times: 2}", {10, 25, 50, 95, 180}},
      {"{from: 0, plus: 1, every: 2}", {0, 0, 1, 1, 2}},
  };
  for (const auto& [yaml, expected] : cases) {
    Growth growth;
    FieldCodec<Growth>::Read(growth, Data::ParseYaml(yaml, "test"), {});
    std::vector<float> column;
    for (int row = 0; row < 5; ++row) column.push_back(growth.At(row, 5));
    EXPECT_EQ(column, expected) << yaml;
  }
}

}  // namespace
}  // namespace sv
