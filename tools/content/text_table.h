#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ui/localization/language.h"

namespace sv {

struct Data;

/// All texts of the game, as authored in content/Texts. Every mistake is counted as a fault, with file and line.
class TextTable {
 public:
  /// The list of languages, then each topic.
  static TextTable Read(const std::filesystem::path& folder);

  void ReadLanguages(const Data& list);
  void ReadTopic(const Data& topic);

  /// Looks for identifiers that C++ code passes to `GetTranslation` as literals and that the table lacks.
  void CheckCode(std::string_view code, std::string_view file) const;
  void CheckSources(const std::filesystem::path& folder) const;

  /// The files that the game reads, by name without extension.
  std::map<std::string, std::string> Generate() const;
  /// Replaces what the folder holds with those files.
  void Write(const std::filesystem::path& folder) const;

 private:
  struct Entry {
    /// One for each language.
    std::vector<std::string> texts;
    /// "file:line".
    std::string place;
  };

  void ReadEntry(const Data& entry);

  std::vector<Language> languages;
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace sv
