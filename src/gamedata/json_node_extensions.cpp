/*
 * Looks up a member under several names in the order given; the typed methods build on the one
 * search in FindNode.
 */
#include "gamedata/json_node_extensions.h"

#include "core/json.h"

namespace sv {

int JSONNodeExtensions::GetInt(const Json& node, int defaultValue, Keys keys) {
  const Json* member = FindNode(node, keys);
  // The first key present decides: if its value is no number, the default is used and later keys
  // are not tried.
  return member ? ValueAs<int>(*member).value_or(defaultValue) : defaultValue;
}

const Json& JSONNodeExtensions::GetNode(const Json& node, Keys keys) {
  // An empty key list throws another type than a missing member does, so the two can be told
  // apart.
  if (keys.size() == 0) throw std::invalid_argument("No keys supplied");
  const Json* member = FindNode(node, keys);
  if (!member) throw std::out_of_range("Missing key in JSONNode.");
  return *member;
}

template <class T>
T JSONNodeExtensions::Require(const Json& node, Keys keys) {
  const std::optional<T> value = ValueAs<T>(GetNode(node, keys));
  if (!value) throw std::invalid_argument("Mistyped value in JSONNode.");
  return *value;
}

// The template's body is in this file alone, so a further type needs its own line here to link.
template bool JSONNodeExtensions::Require(const Json&, Keys);
template int JSONNodeExtensions::Require(const Json&, Keys);
template std::string JSONNodeExtensions::Require(const Json&, Keys);

const Json* JSONNodeExtensions::FindNode(const Json& node, Keys keys) {
  for (const std::string_view key : keys) {
    if (const Json* member = FindMember(node, key)) return member;
  }
  return nullptr;
}

}  // namespace sv
