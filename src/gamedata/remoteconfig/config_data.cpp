/*
 * Holds the current configuration record and the steps of reading one that do not depend on its
 * type. Deserialize fills a new record through ReadRecord and Read, and only then makes it
 * current, so text that throws leaves the earlier record in place.
 */
#include "gamedata/remoteconfig/config_data.h"

#include "core/json.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "gamedata/remoteconfig/game_configuration_tracker.h"

namespace sv {
namespace {

struct CurrentRecord {
  std::shared_ptr<AConfigData> record;
};

}  // namespace

std::shared_ptr<AConfigData>& AConfigData::m_instance() { return Global<CurrentRecord>().record; }

void AConfigData::Read(const Json& record) {
  const Json* name = FindMember(record, "variant");
  // Null counts as missing and gives an empty variant; a number or an object throws.
  if (name && !name->is_string() && !name->is_null()) throw std::runtime_error("\"variant\" is no text");
  variant = name && name->is_string() ? name->get<std::string>() : "";
}

void AConfigData::ReadRecord(AConfigData& record, std::string_view json) {
  const std::optional<Json> parsed = ParseJson(json);
  if (!parsed || !parsed->is_object()) throw std::runtime_error("the configuration is no JSON object");
  record.Read(*parsed);
}

// A start one past the end marks the text as used up, so "a.b" fails at the third piece, while
// "a.b." gives an empty third one. Of "a.b.c.d" the last piece is dropped.
bool AConfigData::SplitPath(std::string_view fullPath, std::string (&pieces)[3]) {
  size_t start = 0;
  for (std::string& piece : pieces) {
    if (start > fullPath.size()) return false;
    const size_t dot = fullPath.find('.', start);
    piece = std::string(fullPath.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    start = dot == std::string_view::npos ? fullPath.size() + 1 : dot + 1;
  }
  return true;
}

void ReportCurrentConfig(GameConfigurationTracker* tracker, const std::string& variant) {
  if (tracker) tracker->SetCurrentConfig(variant);
}

void LogUnreadableConfig(const std::exception& error) {
  Log::Warning("[GameConfiguration] A configuration cannot be read: {}", error.what());
}

}  // namespace sv
