/*
 * Gives checked access to a tree of authored values. The scalar readers all go through AsText,
 * which turns away lists and maps, and every failure goes through Fail, which puts the file and
 * line in front. Find and Set search the members one after another, which keeps them in authored
 * order.
 */
#include "engine/content/data.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/strings.h"

namespace sv {

Data Data::Scalar(Kind kind, std::string text) { return {.kind = kind, .text = std::move(text)}; }

Data Data::List(std::vector<Data> items) { return {.kind = Kind::List, .items = std::move(items)}; }

Data Data::Map() { return {.kind = Kind::Map}; }

const std::string& Data::AsText() const {
  if (isList() || isMap()) Fail("expected a single value");
  return text;
}

double Data::AsNumber() const {
  const auto number = ParseNumber<double>(AsText());
  if (!number || std::isnan(*number)) Fail(fmt::format("expected a number, not '{}'", text));
  return *number;
}

long Data::AsInteger() const {
  const auto number = ParseNumber<long>(AsText());
  if (!number) Fail(fmt::format("expected a whole number, not '{}'", text));
  return *number;
}

bool Data::AsBool() const {
  // The first comparison has already ruled out lists and maps, so text can be read directly
  // afterwards. The kind is not looked at, so a quoted "true" counts as well.
  if (AsText() != "true" && text != "false") Fail(fmt::format("expected true or false, not '{}'", text));
  return text == "true";
}

const std::vector<Data>& Data::AsList() const {
  if (!isList()) Fail("expected a list");
  return items;
}

const std::vector<Data>& Data::AsList(size_t size) const {
  if (!isList() || items.size() != size) Fail(fmt::format("expected a list of {}", size));
  return items;
}

const std::vector<Data>& Data::AsMap() const {
  if (!isMap() && !isNull()) Fail("expected named fields");
  return items;
}

const Data* Data::Find(std::string_view member) const {
  if (!isMap()) return nullptr;
  for (const Data& item : items) {
    if (item.key == member) return &item;
  }
  return nullptr;
}

// A replaced member keeps its place in the order. The returned reference points into items and is
// good only until another member is added.
Data& Data::Set(std::string_view member, Data value) {
  kind = Kind::Map;
  value.key = member;
  for (Data& item : items) {
    if (item.key == member) return item = std::move(value);
  }
  return items.emplace_back(std::move(value));
}

std::string Data::Locate(std::string_view message) const { return fmt::format("{}:{}: {}", file, line, message); }

void Data::Fail(std::string_view message) const { throw ContentError(Locate(message)); }

}  // namespace sv
