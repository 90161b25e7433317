#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"

namespace sv {

/// A folder that the generator writes into.
struct FolderReference {
  void Describe(Fields& fields) {
    fields("guid", guid);
    fields("path", path);
  }

  std::string guid;
  std::string path;
};

/// How the built-in configuration files are named: "Configs/GameConfig", "Configs/GameConfig_<variant>" and the
/// variants file "Configs/VariantConfig", each a `TextAsset`.
class GeneratedFileSettings : public Asset {
 public:
  static constexpr std::string_view RESOURCE_SUB_FOLDER = "Configs";

  static std::string GetResourcePath(std::string_view file);

  void Describe(Fields& fields) override;
  /// An authoring check; the game never calls it. True when `errors` stays empty.
  bool IsValid(std::vector<std::string>& errors) const;

  std::string GetNameForVariant(std::string_view variant) const;
  /// The text of a built-in file by its name, or nothing when there is none.
  static std::optional<std::string> LoadText(std::string_view file);

  std::string m_masterClassName = "ConfigData";
  std::string m_configName = "GameConfig";
  std::string m_nameSeparator = "_";
  std::string m_variantName = "VariantConfig";
  FolderReference m_outputFolder;
};

}  // namespace sv
