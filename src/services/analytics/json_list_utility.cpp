/*
 * Wraps a JSON list in a one-member object for storage and takes it out again, and reads a list of
 * texts from a record that may keep it under one of several names.
 */
#include "services/analytics/json_list_utility.h"

#include "core/json.h"

namespace sv {

std::string JsonListUtility::ToJson(const Json& list, bool prettyPrint) {
  Json wrapper;
  wrapper["list"] = list;
  // The replace handler writes a substitute character for invalid UTF-8, where the library's
  // default would throw.
  return wrapper.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

Json JsonListUtility::FromJson(std::string_view text) {
  return ListMember(ParseObject(text, "A stored list").value_or(Json()), "list");
}

std::vector<std::string> JsonListUtility::ReadTexts(const Json& record, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    const Json* list = FindMember(record, name);
    // An empty array still ends the search.
    if (!list || !list->is_array()) continue;
    std::vector<std::string> texts;
    for (const Json& item : *list) texts.push_back(item.is_string() ? item.get<std::string>() : "");
    return texts;
  }
  return {};
}

}  // namespace sv
