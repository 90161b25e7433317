/*
 * Reads manifests from JSON for the file server, the stored file and the backend's packages, and
 * writes the short form that is stored for the backend. Absent members mostly get defaults, while
 * members of the wrong type throw, which the loader catches to reject the whole manifest.
 */
#include "gamedata/data_manifest.h"

#include <stdexcept>

#include "core/json.h"

namespace sv {
namespace {

std::string Text(const Json& node, std::string_view name) {
  const Json* member = FindMember(node, name);
  // Absent and null both mean no text, so a group may leave out addresses.
  if (!member || member->is_null()) return "";
  if (!member->is_string()) throw std::runtime_error(fmt::format("\"{}\" is no text", name));
  return member->get<std::string>();
}

int Version(const Json& node) {
  const Json* member = FindMember(node, "version");
  // A manifest without a version counts as 0, which never replaces an installed one, as the
  // recorded number is 0 or more by default.
  if (!member) return 0;
  const std::optional<int> version = ValueAs<int>(*member);
  if (!version) throw std::runtime_error("\"version\" is no number");
  return *version;
}

}  // namespace

DataGroup DataGroup::FromJson(const Json& node) {
  if (!node.is_object()) throw std::runtime_error("a data group is no object");
  return {.name = Text(node, "name"),
          .boulderStats = {Text(node, "url_boulderstats")},
          .weaponStats = {Text(node, "url_weaponstats")},
          .weaponData = {Text(node, "url_weapondata")},
          .levels = {Text(node, "url_levels")},
          .constants = {Text(node, "url_constants")}};
}

DataManifest DataManifest::FromJson(const Json& node) {
  if (!node.is_object()) throw std::runtime_error("the manifest is no object");
  DataManifest manifest{.version = Version(node)};
  // Optional here, because the form written by ToJSONNode has no groups and must still load.
  if (const Json* main = FindMember(node, "main")) manifest.mainGroup = DataGroup::FromJson(*main);
  if (const Json* groups = FindMember(node, "groups")) {
    if (!groups->is_array()) throw std::runtime_error("\"groups\" is no list");
    for (const Json& group : *groups) manifest.testGroups.push_back(DataGroup::FromJson(group));
  }
  return manifest;
}

DataManifest DataManifest::FromCustomData(const Json& customData) {
  // Stricter than FromJson: without this test a package that names no version would pass as
  // version 0.
  if (!FindMember(customData, "version")) throw std::runtime_error("the package names no version");
  return {.version = Version(customData)};
}

// The version is all that FromCustomData fills in, so reading this back loses nothing of a backend
// manifest.
Json DataManifest::ToJSONNode() const { return {{"version", version}}; }

}  // namespace sv
