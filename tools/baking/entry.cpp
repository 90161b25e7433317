/*
 * Reads values out of YAML and checks them on the way. An Entry pairs a node with the name of its
 * file, and each Entry taken from another carries that name on, so a failure deep inside a
 * document can still say where it is. The typed readers build on one another: Numbers goes through
 * Items and NumberIn, which goes through Number, and whatever fails ends in Fail.
 */
#include "baking/entry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sv {

Entry Entry::Load(const std::filesystem::path& file) {
  try {
    return {YAML::LoadFile(file), file};
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0, editors from 1.
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
  }
}

void Entry::Fail(std::string_view message) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", file, node.Mark().line + 1, message));
}

void Entry::Allow(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    if (std::ranges::find(keys, key.Text()) == keys.end()) {
      // Fails on the key rather than on the map, so the message gives the line of the unknown
      // field itself.
      key.Fail(fmt::format("unknown field '{}' (known: {})", key.Text(), fmt::join(keys, ", ")));
    }
  }
}

std::optional<Entry> Entry::Find(const char* key) const {
  // The node is const here, so looking up a missing key does not add it. A key written with no
  // value does count as found.
  if (!node.IsMap() || !node[key]) return std::nullopt;
  return Entry(node[key], file);
}

Entry Entry::operator[](const char* key) const {
  auto member = Find(key);
  // A missing key has no line of its own, so the message gives the map's.
  if (!member) Fail(fmt::format("'{}' is missing", key));
  return *member;
}

std::vector<Entry> Entry::Items() const {
  // Callers get at least one item: a lone value, even a map, comes back as itself, and an empty
  // list fails.
  if (!node.IsSequence()) return {*this};
  if (node.size() == 0) Fail("the list is empty");
  std::vector<Entry> items;
  for (const auto& item : node) items.push_back(Entry(item, file));
  return items;
}

std::vector<std::pair<Entry, Entry>> Entry::Members() const {
  if (!node.IsMap()) Fail("expected a map");
  std::vector<std::pair<Entry, Entry>> members;
  for (const auto& member : node) members.emplace_back(Entry(member.first, file), Entry(member.second, file));
  return members;
}

std::string Entry::Text() const {
  if (!node.IsScalar()) Fail("expected a text");
  return node.Scalar();
}

double Entry::Number() const {
  double value = 0;
  // YAML can spell infinity and not-a-number, which decode as doubles, hence the second test.
  if (!YAML::convert<double>::decode(node, value) || !std::isfinite(value)) Fail("expected a number");
  return value;
}

double Entry::NumberIn(double least, double most) const {
  const double value = Number();
  // Both bounds are allowed values.
  if (value < least || value > most) Fail(fmt::format("{} is outside {} to {}", value, least, most));
  return value;
}

std::vector<double> Entry::Numbers(double least, double most) const {
  std::vector<double> numbers;
  for (const Entry& item : Items()) numbers.push_back(item.NumberIn(least, most));
  return numbers;
}

bool Entry::Flag() const {
  bool value = false;
  if (!YAML::convert<bool>::decode(node, value)) Fail("expected true or false");
  return value;
}

double Entry::NumberOr(const char* key, double fallback, double least, double most) const {
  const auto member = Find(key);
  // Only a missing key gives the fallback, which is not held to the range. A value that is present
  // but wrong still fails.
  return member ? member->NumberIn(least, most) : fallback;
}

bool Entry::FlagOr(const char* key, bool fallback) const {
  const auto member = Find(key);
  return member ? member->Flag() : fallback;
}

std::string Entry::Dump() const { return YAML::Dump(node); }

}  // namespace sv
