#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace sv {

class MachineStatVariable;

/// Reads "boulder_stats.csv": a row for each upgrade, grouped by stat. A group replaces all the rows of its stat.
class MachineStatCSVLoader {
 public:
  /// A missing or unsound sheet is logged and gives false, and may have spoilt the templates: hand in copies.
  /// `errorMissing` logs the rows that name no template.
  static bool LoadDataFromCSV(const std::optional<std::string>& rawData,
                              std::span<const std::shared_ptr<MachineStatVariable>> statVariables, bool errorMissing);
};

}  // namespace sv
