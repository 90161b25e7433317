/*
 * Builds the names and resource paths of the built-in configuration files, checks the settings
 * behind those names and loads a file's text. A variant's text is reached in two steps:
 * `GetNameForVariant` gives the file name, and `LoadText` puts the folder in front and looks the
 * asset up.
 */
#include "gamedata/remoteconfig/generated_file_settings.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/content/text_asset.h"

namespace sv {

SV_ASSET(GeneratedFileSettings);

std::string GeneratedFileSettings::GetResourcePath(std::string_view file) {
  return fmt::format("{}/{}", RESOURCE_SUB_FOLDER, file);
}

void GeneratedFileSettings::Describe(Fields& fields) {
  fields("masterClassName", m_masterClassName);
  fields("configName", m_configName);
  fields("nameSeparator", m_nameSeparator);
  fields("variantName", m_variantName);
  fields("outputFolder", m_outputFolder);
}

// Every check runs, so the author sees all problems at once. One field can add two errors: a
// master class name of a single space is both empty and contains a space.
bool GeneratedFileSettings::IsValid(std::vector<std::string>& errors) const {
  errors.clear();
  const auto isBlank = [](std::string_view text) { return Trim(text).empty(); };
  if (isBlank(m_masterClassName)) errors.emplace_back("Master Class Name cannot be empty");
  if (Contains(m_masterClassName, " ")) errors.emplace_back("Master Class Name cannot contain spaces");
  if (isBlank(m_outputFolder.path)) errors.emplace_back("Please set Output folder");
  if (isBlank(m_configName)) errors.emplace_back("Config Name cannot be empty");
  if (isBlank(m_nameSeparator)) errors.emplace_back("Name separator cannot be empty");
  if (isBlank(m_variantName)) errors.emplace_back("Variant Name cannot be empty");
  // Equal names would give the main configuration and the variants file the same path. Blank names
  // have been reported above and are left out here. The comparison does not trim.
  if (!isBlank(m_variantName) && !isBlank(m_configName) && m_variantName == m_configName)
    errors.emplace_back("Variant Name cannot be the same as Config Name");
  return errors.empty();
}

std::string GeneratedFileSettings::GetNameForVariant(std::string_view variant) const {
  // With the default settings, variant "A" gives "GameConfig_A".
  return fmt::format("{}{}{}", m_configName, m_nameSeparator, variant);
}

std::optional<std::string> GeneratedFileSettings::LoadText(std::string_view file) {
  const std::shared_ptr<TextAsset> asset = Content::Find<TextAsset>(GetResourcePath(file));
  // A file that exists but is empty gives an empty string, not `nullopt`.
  return asset ? std::optional(asset->text) : std::nullopt;
}

}  // namespace sv
