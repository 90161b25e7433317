#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json_fwd.h"

namespace sv {

/// One sheet on the file server; `url` is empty when the manifest names none.
struct DataFile {
  std::string url;
};

/// A set of the five sheets on the file server.
struct DataGroup {
  /// Missing members give empty texts; a member of another type throws.
  static DataGroup FromJson(const Json& node);

  std::string name;
  DataFile boulderStats;
  DataFile weaponStats;
  DataFile weaponData;
  DataFile levels;
  DataFile constants;
};

/// Which data version is installed or offered, and where a file server keeps its sheets.
struct DataManifest {
  /// A file server's manifest: {"version": 12, "main": {group}, "groups": [group, ...]}. Throws on a member of the
  /// wrong type; a missing "version" is 0.
  static DataManifest FromJson(const Json& node);
  /// The custom data of a backend package, {"version": 12}. Throws when it is no object or has no whole "version".
  static DataManifest FromCustomData(const Json& customData);

  /// What "manifest.json" keeps of a backend package: the version alone.
  Json ToJSONNode() const;

  int version = 0;
  std::optional<DataGroup> mainGroup;
  /// Read, and kept in the file, but not used.
  std::vector<DataGroup> testGroups;
};

}  // namespace sv
