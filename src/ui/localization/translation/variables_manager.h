#pragma once

#include <map>

#include "ui/localization/translation/variable.h"

namespace sv {

/// The variables that all texts share. None is ever removed, so a reference to one stays good.
class VariablesManager {
 public:
  /// Creates the variable on first mention.
  Variable& GetVariable(const std::string& name) { return m_variables.try_emplace(name, name).first->second; }

 private:
  std::map<std::string, Variable> m_variables;
};

}  // namespace sv
