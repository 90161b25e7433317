#pragma once

#include <filesystem>

namespace sv {

/// Writes the built-in tables as the sheets that a data download would bring. Installed as they are, they change
/// nothing, so they are where a new balance starts from.
void WriteSheets(const std::filesystem::path& folder);

}  // namespace sv
