#pragma once

#include <algorithm>
#include <memory>
#include <span>

#include "engine/base/log.h"
#include "gamedata/csv_builder.h"
#include "gamedata/parse_helper.h"

// What the loaders share whose sheets overwrite templates by name.
namespace sv {

/// One row of a sheet. A bad cell, or a column beyond the sheet, throws.
struct SheetRow {
  const std::string& Text(int column) const { return sheet(column, index); }
  int Int(int column) const { return ParseHelper::ParseCsvInt(Text(column), index); }
  float Float(int column) const { return ParseHelper::ParseCsvFloat(Text(column), index); }

  const CSVBuilder& sheet;
  int index;
};

template <class Template>
Template* FindByAssetName(std::span<const std::shared_ptr<Template>> templates, std::string_view name) {
  const auto found = std::ranges::find(templates, name, &Template::assetName);
  return found == templates.end() ? nullptr : found->get();
}

/// Below the header, each run of rows with one name in column 0 replaces the `upgrades` of the template of that name.
/// A row that names none is skipped, and logged after `missingPrefix` unless that is empty.
template <class Template, class ReadRow>
void ReplaceUpgrades(const CSVBuilder& sheet, std::span<const std::shared_ptr<Template>> templates, ReadRow readRow,
                     std::string_view missingPrefix) {
  Template* target = nullptr;
  for (int row = 1; row < sheet.rowCount(); ++row) {
    const std::string& name = sheet(0, row);
    if (row == 1 || name != sheet(0, row - 1)) {
      target = FindByAssetName(templates, name);
      if (target) target->upgrades.clear();
    }
    if (target) {
      target->upgrades.push_back(readRow(SheetRow{sheet, row}));
    } else if (!missingPrefix.empty()) {
      Log::Info("{}{}", missingPrefix, name);
    }
  }
}

}  // namespace sv
