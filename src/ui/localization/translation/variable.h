#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace sv {

/// A value that texts show in place of "%NAME%". It starts as its own bare name.
class Variable {
 public:
  explicit Variable(const std::string& bareName) : name('%' + bareName + '%'), m_value(bareName) {}

  const std::string& value() const { return m_value; }
  void SetValue(std::string_view value) {
    if (value == m_value) return;
    m_value = value;
    onChange.Raise();
  }

  /// The placeholder, percent signs included.
  const std::string name;
  Event<> onChange;

 private:
  std::string m_value;
};

}  // namespace sv
