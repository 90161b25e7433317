#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace sv {

/// The names that the sound manager plays sounds and music by. Every literal name in C++ code that it lacks is counted
/// as a fault, with file and line.
class SoundNames {
 public:
  /// The named items of the sound manager on that template.
  static SoundNames Read(std::string_view managerTemplate);

  SoundNames() = default;
  explicit SoundNames(std::set<std::string, std::less<>> names) : _names(std::move(names)) {}

  /// Looks for names that code passes to `PlaySound` or `PlayMusic` as a literal first argument.
  void CheckCode(std::string_view code, std::string_view file) const;
  void CheckSources(const std::filesystem::path& folder) const;

 private:
  std::set<std::string, std::less<>> _names;
  std::string _source;
};

}  // namespace sv
