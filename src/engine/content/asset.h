#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"

namespace sv {

class Fields;

/// Authored values that belong to no node: settings, a table, a tunable. Its file starts with `asset: TypeName`.
/// Each is loaded once a launch and shared. Register a type with `SV_ASSET(TypeName);` in its source file.
class Asset : public Object {
 public:
  virtual void Describe(Fields&) {}
  /// After the fields are read. Whatever it throws is reported against the file and stops the build.
  virtual void OnLoaded() {}

  std::string DebugName() const override { return assetPath; }
  /// The last part of `assetPath`.
  std::string assetName() const { return assetPath.substr(assetPath.rfind('/') + 1); }

  /// Empty for an asset written inside another file or made in code.
  std::string assetPath;
};

namespace detail {
bool RegisterAsset(const char* name, std::shared_ptr<Asset> (*create)());
}

#define SV_ASSET(Type)                                      \
  [[maybe_unused]] static const bool IS_REGISTERED_##Type = \
      ::sv::detail::RegisterAsset(#Type, [] { return std::shared_ptr<::sv::Asset>(new Type()); })

}  // namespace sv
