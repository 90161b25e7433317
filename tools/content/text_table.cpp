/*
 * Reads the authored texts into a table, checks C++ code against it, and turns it into the files
 * that the game loads. `Read` takes the languages first, because `ReadEntry` tests every text
 * against them and stores an entry's texts in their order. `Generate` relies on that order to pair
 * texts with languages, and `Write` puts its result on disk. Broken entries are reported and left
 * out, so a caller must look at the fault count before it trusts the table to be complete.
 */
#include "text_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/content/data.h"
#include "engine/text/rich_text.h"
#include "ui/localization/files/csv_writer.h"
#include "ui/localization/files/file_controller.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LANGUAGES_FILE = "_languages.yaml";

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return std::move(text).str();
}

// An empty text counts as missing. `Fail` doesn't return, which is why `member` can be used below
// without another test. The result refers into `map` and must not outlive it.
const std::string& Member(const Data& map, std::string_view name) {
  const Data* member = map.Find(name);
  if (!member || member->AsText().empty()) map.Fail(fmt::format("{} has no '{}'", map.key, name));
  return member->text;
}

/// The names between pairs of percent signs, as the game will find them.
std::set<std::string> Placeholders(const std::string& text) {
  const std::vector<std::string> pieces = Split(ReplaceAll(text, "\\%", ""), '%');
  std::set<std::string> names;
  // Splitting at the percent signs puts the names at odd places: "Win %coins% now" gives "Win ",
  // "coins" and " now". The last piece never counts, as no sign closes it, so "50% off" has no
  // names.
  for (size_t i = 1; i + 1 < pieces.size(); i += 2) names.insert(pieces[i]);
  return names;
}

// Counts the characters left after parsing, not the bytes of the raw string.
size_t VisibleLength(const std::string& text) {
  RichText parsed;
  parsed.Parse(text);
  return parsed.characters.size();
}

/// The quoted texts that a call passes on whole: the only argument, or a branch of `?:`. `arguments` starts after the
/// opening bracket.
std::vector<std::string_view> LiteralArguments(std::string_view arguments) {
  std::vector<std::string_view> literals;
  // The depth starts at 1 for the bracket already passed, and the scan ends when that one closes.
  for (size_t i = 0, depth = 1; i < arguments.size() && depth > 0; ++i) {
    if (arguments[i] == '(') ++depth;
    if (arguments[i] == ')') --depth;
    if (arguments[i] != '"') continue;
    const size_t end = arguments.find('"', i + 1);
    if (end == arguments.npos) break;
    const std::string_view before = Trim(arguments.substr(0, i)), after = Trim(arguments.substr(end + 1));
    // In `isNew ? "a" : "b")` both texts pass: the first stands between ? and :, the second
    // between : and the closing bracket. `"a" + x)` fails for what follows it, and the text in
    // `Pick("a"))` for its depth of 2.
    if (depth == 1 && (before.empty() || before.ends_with('?') || before.ends_with(':')) &&
        (after.starts_with(')') || after.starts_with(':'))) {
      literals.push_back(arguments.substr(i + 1, end - i - 1));
    }
    // Jumps to the closing quote, so that brackets inside a text don't change the depth.
    i = end;
  }
  return literals;
}

}  // namespace

TextTable TextTable::Read(const fs::path& folder) {
  const auto parse = [&](const fs::path& file) {
    return Data::ParseYaml(ReadFile(file), "content/Texts/" + file.lexically_relative(folder).string());
  };
  TextTable table;
  Faults::Guard(nullptr, [&] { table.ReadLanguages(parse(folder / LANGUAGES_FILE)); });
  // Without languages every entry would fail, and the one real mistake would drown in reports.
  if (table.languages.empty()) return table;
  // The set sorts the files, since a directory is walked in no fixed order. Of two entries with
  // the same key, the same one is then reported on each run.
  for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
    if (file.extension() != ".yaml" || file.filename() == LANGUAGES_FILE) continue;
    Faults::Guard(nullptr, [&] { table.ReadTopic(parse(file)); });
  }
  return table;
}

void TextTable::ReadLanguages(const Data& list) {
  for (const Data& language : list.AsList()) languages.emplace_back(Member(language, "name"), Member(language, "code"));
}

// Each entry has its own guard, so a broken one doesn't cost the rest of the topic.
void TextTable::ReadTopic(const Data& topic) {
  for (const Data& entry : topic.AsMap()) Faults::Guard(nullptr, [&] { ReadEntry(entry); });
}

// Stores the entry only after all checks have passed. Identifiers are shared by all topics, so one
// that another file has already given is refused and the first stays.
void TextTable::ReadEntry(const Data& entry) {
  if (const auto known = entries.find(entry.key); known != entries.end()) {
    entry.Fail(fmt::format("{} is already given at {}", entry.key, known->second.place));
  }
  // Catches codes that no language has, and also texts cut in two: in `{en: Hello, you}` YAML
  // takes `you` for a key of its own.
  for (const Data& text : entry.AsMap()) {
    if (std::ranges::count(languages, text.key, &Language::code) == 0) {
      text.Fail(fmt::format("'{}' is no language code; a text with a comma needs quotes", text.key));
    }
  }
  std::vector<std::string> texts;
  for (const Language& language : languages) {
    texts.push_back(Member(entry, language.code));
    // Each language is compared with the first one in the list. As sets are compared, a
    // translation may reorder or repeat the variables, but not drop or add one.
    if (Placeholders(texts.back()) != Placeholders(texts.front())) {
      entry.Fail(fmt::format("{} has other variables in '{}'; a plain percent sign is \\%", entry.key, language.code));
    }
  }
  entries[entry.key] = {std::move(texts), fmt::format("{}:{}", entry.file, entry.line)};
}

// Calls are found by plain search, and both branches of a `?:` are checked. An identifier put
// together at run time is not seen.
void TextTable::CheckCode(std::string_view code, std::string_view file) const {
  constexpr std::string_view CALL = "GetTranslation(";
  for (size_t at = code.find(CALL); at != code.npos; at = code.find(CALL, at + 1)) {
    for (const std::string_view identifier : LiteralArguments(code.substr(at + CALL.size()))) {
      if (entries.contains(identifier)) continue;
      const auto line = std::ranges::count(code.substr(0, at), '\n') + 1;
      Faults::Report(nullptr, fmt::format("{}:{}: no text '{}' in content/Texts", file, line, identifier));
    }
  }
}

void TextTable::CheckSources(const fs::path& folder) const {
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    CheckCode(ReadFile(file), file.lexically_relative(folder.parent_path()).string());
  }
}

std::map<std::string, std::string> TextTable::Generate() const {
  std::map<std::string, CsvWriter> writers;
  const auto write = [&](std::string_view file, std::string_view value) {
    // The writer is made at a file's first value and found again for later ones, so a file that
    // gets no value doesn't appear in the result.
    writers.try_emplace(std::string(file), ",\n").first->second.Write(value);
  };
  for (const Language& language : languages) {
    // Doubled braces stand for single ones, giving {"name":"English","code":"en"}. The name goes
    // in unescaped, so it may not hold a quote or a backslash.
    write(FileController::LANGUAGES_FILE_NAME,
          fmt::format(R"({{"name":"{}","code":"{}"}})", language.name, language.code));
  }
  // Each turn adds exactly one value to each of these files, even if an empty one. That keeps them
  // in step: the fifth value in any of them belongs to the fifth identifier. A `continue` in here
  // would shift all that follow.
  for (const auto& [identifier, entry] : entries) {
    write(FileController::IDENTIFIERS_FILE_NAME, identifier);
    write(FileController::SOURCES_FILE_NAME, entry.texts.front());
    write(FileController::EMPTY_FILE_NAME, "");
    // Compares by visible length; among equals, the earliest language wins.
    write(FileController::LONGEST_FILE_NAME, std::ranges::max(entry.texts, {}, VisibleLength));
    for (size_t i = 0; i < languages.size(); ++i) write(languages[i].name, entry.texts[i]);
  }
  std::map<std::string, std::string> files;
  for (const auto& [name, writer] : writers) files[name] = writer.ToString();
  return files;
}

void TextTable::Write(const fs::path& folder) const {
  // Deletes the folder with all its contents, so that files of a removed language don't linger.
  // Nothing else may be kept in it.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, text] : Generate()) {
    const fs::path file = folder / (name + std::string(FileController::FILES_EXTENSION));
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush)) {
      // Reports and goes on, so the other files are still written.
      Faults::Report(nullptr, "cannot write " + file.string());
    }
  }
}

}  // namespace sv
