/*
 * Collects the names that the sound manager's items go by, and scans C++ code for calls that play
 * a name not among them. `Read` fills the set and keeps the template's path for the messages;
 * `CheckSources` then hands each .cpp and .h file to `CheckCode`. The search works on plain text,
 * so a call inside a comment counts as well, while a name that isn't a literal is passed over.
 */
#include "sound_names.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"

namespace sv {
namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty text.
std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

/// The quoted text that starts a call's arguments, when it is the whole first argument. `arguments` starts after the
/// opening bracket.
std::optional<std::string_view> LiteralFirstArgument(std::string_view arguments) {
  const std::string_view start = Trim(arguments);
  if (!start.starts_with('"')) return std::nullopt;
  const size_t end = start.find('"', 1);
  if (end == start.npos) return std::nullopt;
  const std::string_view after = Trim(start.substr(end + 1));
  // A comma or a closing bracket must follow, or the literal is only a part of the argument:
  // `"Hit", 0.5)` gives Hit, but `"Hit" + suffix)` gives nothing.
  if (!after.starts_with(',') && !after.starts_with(')')) return std::nullopt;
  return start.substr(1, end - 1);
}

}  // namespace

SoundNames SoundNames::Read(std::string_view managerTemplate) {
  SoundNames names;
  names._source = fmt::format("content/{}.yaml", managerTemplate);
  Node* node = Content::FindTemplate(managerTemplate);
  const SoundManager* manager = node ? node->GetComponent<SoundManager>() : nullptr;
  if (!manager) {
    Faults::Report(nullptr, fmt::format("{} has no SoundManager: the sound names cannot be checked", names._source));
    return names;
  }
  for (const SoundManager::AudioItem& item : manager->items()) {
    // An item without a name of its own is known by its clip's.
    names._names.insert(item.name.empty() ? item.audioClip.name() : item.name);
  }
  return names;
}

void SoundNames::CheckCode(std::string_view code, std::string_view file) const {
  for (const std::string_view call : {"PlaySound(", "PlayMusic("}) {
    // Goes on one character after the last match, not after the call's end, so a call nested in
    // the arguments is found too. A longer function name that ends in the same letters also
    // matches.
    for (size_t at = code.find(call); at != code.npos; at = code.find(call, at + 1)) {
      const std::optional<std::string_view> name = LiteralFirstArgument(code.substr(at + call.size()));
      if (!name || _names.contains(*name)) continue;
      const auto line = std::ranges::count(code.substr(0, at), '\n') + 1;
      Faults::Report(nullptr, fmt::format("{}:{}: no sound '{}' in {}", file, line, *name,
                                          _source.empty() ? "the sound manager" : _source));
    }
  }
}

void SoundNames::CheckSources(const fs::path& folder) const {
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    // Relative to the folder's parent, so that the path in a message still begins with the source
    // folder's own name.
    CheckCode(ReadFile(file), file.lexically_relative(folder.parent_path()).string());
  }
}

}  // namespace sv
