/*
 * Converts anchors and insets to and from authored data. Both share ReadFour for lists and write
 * four numbers, so an anchor read by name is written back as numbers.
 */
#include "engine/ui/anchor.h"

#include <fmt/core.h>

#include "engine/content/fields.h"

namespace sv {
namespace {

struct Preset {
  std::string_view name;
  Anchor anchor;
};

// Each entry holds min, then max, with y pointing up. Equal values fix a point, while `FillTop`
// runs from (0, 1) to (1, 1): the full width at the top edge.
const Preset PRESETS[] = {
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
};

/// One number stands for all four, and two are repeated.
std::array<float, 4> ReadFour(const Data& data) {
  if (!data.isList()) return {data.AsFloat(), data.AsFloat(), data.AsFloat(), data.AsFloat()};
  const std::vector<Data>& items = data.items.size() == 2 ? data.items : data.AsList(4);
  // The remainder repeats a pair: with two items, indices 2 and 3 become 0 and 1, so [10, 20]
  // reads as 10, 20, 10, 20.
  return {items[0].AsFloat(), items[1].AsFloat(), items[2 % items.size()].AsFloat(), items[3 % items.size()].AsFloat()};
}

Data WriteFour(float a, float b, float c, float d) { return FieldCodec<std::vector<float>>::Write({a, b, c, d}); }

}  // namespace

void FieldCodec<Anchor>::Read(Anchor& value, const Data& data, const FieldScope&) {
  // The pair [0.5, 1] gives equal min and max, the same as "Top". A bare number is not a list and
  // is looked up as a name.
  if (data.isList()) {
    const auto [minX, minY, maxX, maxY] = ReadFour(data);
    value = {{minX, minY}, {maxX, maxY}};
    return;
  }
  const auto preset = std::ranges::find(PRESETS, data.AsText(), &Preset::name);
  // Fail must not return, as the next line reads through the iterator.
  if (preset == std::end(PRESETS)) data.Fail(fmt::format("unknown anchor '{}'", data.AsText()));
  value = preset->anchor;
}

Data FieldCodec<Anchor>::Write(const Anchor& value) {
  return WriteFour(value.min.x, value.min.y, value.max.x, value.max.y);
}

void FieldCodec<Insets>::Read(Insets& value, const Data& data, const FieldScope&) {
  const auto [left, top, right, bottom] = ReadFour(data);
  value = {left, top, right, bottom};
}

Data FieldCodec<Insets>::Write(const Insets& value) {
  return WriteFour(value.left, value.top, value.right, value.bottom);
}

}  // namespace sv
