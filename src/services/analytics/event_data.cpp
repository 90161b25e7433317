/*
 * Stores event values as a list of key and value pairs and converts them to and from JSON and
 * text. Lookups walk the list from the front, so insertion order is kept.
 */
#include "services/analytics/event_data.h"

#include "core/json.h"

namespace sv {
namespace {

EventData::Value ValueOf(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_float()) return json.get<double>();
  // Null ends up here and becomes the empty value.
  if (!json.is_number()) return {};
  const int64_t whole = *ValueAs<int64_t>(json);
  // The smallest fitting type is chosen: 7 becomes an int, 3000000000 an int64_t.
  return std::in_range<int>(whole) ? EventData::Value(static_cast<int>(whole)) : whole;
}

Json JsonOf(std::monostate) { return nullptr; }
Json JsonOf(float number) { return ShortNumber(number); }
Json JsonOf(const auto& value) { return value; }

}  // namespace

std::optional<std::string> EventData::TextOf(const Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  // Spelt as the services have always had them.
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return std::visit(
      [](const auto& number) -> std::string {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(number)>>) return fmt::format("{}", number);
        return "";
      },
      value);
}

EventData EventData::FromJson(const Json& object) {
  EventData data;
  if (!object.is_object()) return data;
  for (const auto& member : object.items()) {
    // Nested lists and objects are dropped without a word, while a null member keeps its key.
    if (member.value().is_primitive()) data[member.key()] = ValueOf(member.value());
  }
  return data;
}

Json EventData::ToJson() const {
  Json object = Json::object();
  // A float does not survive a round trip as a float: `FromJson` gives doubles, and `==` tells the
  // two types apart.
  for (const auto& [key, value] : entries) object[key] = std::visit([](auto& held) { return JsonOf(held); }, value);
  return object;
}

EventData::Value& EventData::operator[](std::string_view key) {
  const auto entry = std::ranges::find(entries, key, &Entry::first);
  // Adding a key may move the whole list, so references and pointers from earlier lookups must not
  // be used afterwards. An existing key keeps its place.
  return entry == entries.end() ? entries.emplace_back(key, Value()).second : entry->second;
}

void EventData::Remove(std::string_view key) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
}

// The pointer leads into the list and holds only until an entry is added or removed.
const EventData::Value* EventData::Find(std::string_view key) const {
  const auto entry = std::ranges::find(entries, key, &Entry::first);
  return entry == entries.end() ? nullptr : &entry->second;
}

}  // namespace sv
