#pragma once

#include <memory>

#include "core/json_fwd.h"
#include "engine/base/event.h"

namespace sv {

class MachineStatVariable;

/// How far one profile has upgraded one machine stat.
class MachineStat {
 public:
  /// As a row count: whatever the template has now.
  static constexpr int TEMPLATE_ROW_COUNT = -1;

  MachineStat(std::shared_ptr<MachineStatVariable> variable, int currentIndex, int currentMaxLevel);

  /// Throws when a required member is missing or mistyped, or the template is unknown.
  static std::shared_ptr<MachineStat> FromJSON(const Json& node);
  Json ToJSON() const;

  int currentIndex() const { return _currentIndex; }
  void SetCurrentIndex(int index);
  /// The template's row count when this was last validated. It is saved, so that a changed table is noticed.
  int currentMaxLevel() const { return _currentMaxLevel; }
  void SetCurrentMaxLevel(int rowCount);
  /// Brings the index within a table whose length has changed.
  void ValidateValues();

  const std::shared_ptr<MachineStatVariable> variable;
  Event<> EventStatVariableChanged;

 private:
  int _currentIndex;
  int _currentMaxLevel;
};

}  // namespace sv
