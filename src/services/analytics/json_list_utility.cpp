#include "services/analytics/json_list_utility.h"

#include "core/json.h"

namespace sv {

std::string JsonListUtility::ToJson(const Json& list, bool prettyPrint) {
  Json wrapper;
  wrapper["list"] = list;
  return wrapper.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

Json JsonListUtility::FromJson(std::string_view text) {
  return ListMember(ParseObject(text, "A stored list").value_or(Json()), "list");
}

}  // namespace sv
