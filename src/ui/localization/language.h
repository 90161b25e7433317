#pragma once

#include <string>

namespace sv {

/// One selectable language. Two are the same language only when they are the same object.
struct Language {
  explicit Language(const std::string& nameAndCode) : name(nameAndCode), code(nameAndCode) {}
  Language(std::string name, std::string code) : name(std::move(name)), code(std::move(code)) {}

  bool isArabic() const { return code == "ar"; }

  /// Also the name of its text file.
  std::string name;
  /// Selects the font set.
  std::string code;
};

}  // namespace sv
