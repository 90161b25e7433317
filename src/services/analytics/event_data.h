#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json_fwd.h"

namespace sv {

/// The named values of an analytics event, or of a user, in the order they were first set.
class EventData {
 public:
  using Value = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;
  using Entry = std::pair<std::string, Value>;

  EventData() = default;
  EventData(std::initializer_list<Entry> entries) : entries(entries) {}
  /// Takes the members of an object that are neither lists nor objects.
  static EventData FromJson(const Json& object);
  /// As the services get it: numbers in the invariant form, "True" or "False", and none for a null value.
  static std::optional<std::string> TextOf(const Value& value);
  Json ToJson() const;

  /// Adds an empty value if there is none.
  Value& operator[](std::string_view key);
  /// Null when there is none.
  const Value* Find(std::string_view key) const;
  void Remove(std::string_view key);
  void Clear() { entries.clear(); }

  bool empty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const EventData&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace sv
