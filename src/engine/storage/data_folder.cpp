/*
 * Keeps the game's files under one folder that is claimed with a lock file. Open creates the
 * folder, takes the lock and records the path last; before that, names resolve to an empty path
 * and changes fail as invalid arguments. Write, Move and Remove run through Attempt, which turns
 * the name into a path and logs the error code that the change answers. Exists and Read log
 * nothing and simply answer that there is no such file.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

/// An open file. The system drops its lock with it, however the process ends.
class Descriptor {
 public:
  // A program started by the game would inherit the open file and its lock with it; O_CLOEXEC
  // prevents that, so the folder is free once the game ends.
  Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close(number);
  }

  bool isOpen() const { return number >= 0; }
  bool TryLock() const { return flock(number, LOCK_EX | LOCK_NB) == 0; }

  // One call may take only some of the bytes, or be interrupted by a signal, so the loop offers
  // the rest until none is left.
  bool WriteToDisk(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(number, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    // The bytes have to be on the disk before Replace renames the draft, or a power cut could
    // leave the final name on an incomplete file.
    return fdatasync(number) == 0;
  }

 private:
  int number;
};

struct FolderState {
  std::string path;
  std::optional<Descriptor> lock;
};

FolderState& state() { return Global<FolderState>(); }

std::error_code LastError() { return {errno, std::generic_category()}; }

// Writes a draft beside the target, "a/b.txt.writing" for "a/b.txt", and renames it over the
// target. Both lie in one folder, so the rename swaps the file in a single step. A draft left by
// an interrupted run is truncated and used again.
std::error_code Replace(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return error;

  const std::string draft = path.string() + ".writing";
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.isOpen()) return LastError();
  if (file.WriteToDisk(bytes) && rename(draft.c_str(), path.c_str()) == 0) return {};
  // Taken before the unlink, which may overwrite errno.
  error = LastError();
  unlink(draft.c_str());
  return error;
}

/// Runs `change` on the path of `name`, and logs the error that it answers.
template <class Change>
bool Attempt(std::string_view verb, std::string_view name, Change change) {
  const fs::path path = DataFolder::PathOf(name);
  const std::error_code error = path.empty() ? std::make_error_code(std::errc::invalid_argument) : change(path);
  if (error) Log::Error("[DataFolder] Could not {} {}: {}", verb, name, error.message());
  return !error;
}

}  // namespace

std::string DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored, as if the variable were not set.
  if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "scarvale";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/scarvale";
}

void DataFolder::Open(const std::string& path) {
  const auto unwritable = [&](std::error_code error) {
    return std::runtime_error(fmt::format("The data folder {} cannot be written: {}.", path, error.message()));
  };
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw unwritable(error);
  // Creating a folder that exists already succeeds whatever its permissions are, so they are
  // tested here.
  if (access(path.c_str(), W_OK | X_OK) != 0) throw unwritable(LastError());

  // Kept in the global state, since the lock would be released as soon as the descriptor is
  // destroyed.
  const Descriptor& lock = state().lock.emplace(fs::path(path) / "lock", O_RDWR | O_CREAT);
  if (!lock.isOpen()) throw unwritable(LastError());
  if (!lock.TryLock() && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("Another copy of the game is already running on the data folder {}.", path));
  }
  state().path = fs::absolute(path);
}

const std::string& DataFolder::path() { return state().path; }

bool DataFolder::StaysInside(std::string_view name) {
  // The system reads a path up to its first null character, so a name that holds one would reach
  // another file than the one tested.
  if (name.empty() || name.front() == '/' || name.find('\0') != name.npos) return false;
  bool namesSomething = false;
  for (const std::string& step : Split(name, '/')) {
    if (step == "..") return false;
    // Names such as "." or "./" mean the folder itself and are refused, so Remove cannot be led to
    // delete everything.
    namesSomething |= !step.empty() && step != ".";
  }
  return namesSomething;
}

std::string DataFolder::PathOf(std::string_view name) {
  return !path().empty() && StaysInside(name) ? (fs::path(path()) / name).string() : std::string();
}

bool DataFolder::Exists(std::string_view name) {
  std::error_code ignored;
  return fs::exists(PathOf(name), ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  std::error_code ignored;
  // A folder can be opened as a stream too, so it is ruled out first. An empty file answers an
  // empty string, not nullopt.
  if (!fs::is_regular_file(PathOf(name), ignored)) return std::nullopt;
  const std::ifstream file(PathOf(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  return Attempt("write", name, [&](const fs::path& path) { return Replace(path, bytes); });
}

bool DataFolder::Move(std::string_view from, std::string_view to) {
  return Attempt(fmt::format("move {} to", from), to, [&](const fs::path& path) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Attempt has tested only `to`. A `from` that leads out of the folder becomes an empty path,
    // which the rename refuses.
    if (!error) fs::rename(PathOf(from), path, error);
    return error;
  });
}

bool DataFolder::Remove(std::string_view name) {
  return Attempt("remove", name, [](const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return error;
  });
}

std::optional<std::string> DataFolder::SetAside(std::string_view name) {
  std::string aside = fmt::format("{}.damaged", name);
  // Move replaces what is at its target, so a free name is looked for: "x.damaged", then
  // "x.damaged-2", "x.damaged-3" and so on.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", name, number);
  return Move(name, aside) ? std::optional(aside) : std::nullopt;
}

}  // namespace sv
