#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

/// FNV-1a. Pass an earlier result as `hash` to go on from it.
uint64_t HashBytes(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325);
/// Throws when the file can't be read.
std::string ReadBytes(const std::filesystem::path& file);
/// The files under `folder` that end in `extension` (all, when it is empty), sorted.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, std::string_view extension = {});
/// One hash of all that these folders hold.
uint64_t HashFolders(const std::vector<std::filesystem::path>& folders);
/// Calls `work` with 0 to `count` - 1 on all cores, then rethrows the first failure.
void InParallel(size_t count, const std::function<void(size_t)>& work);

/// A folder of baked files that remembers what each was made from. It goes by hashes and not by dates, so switching
/// branches or copying a build folder bakes nothing needlessly.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Declares the file `name`. `bake` gives its bytes, and runs on any thread.
  void Add(std::string name, uint64_t sourceHash, std::function<std::string()> bake);
  /// Bakes what is missing or stale and deletes what is no longer declared. Gives the number baked.
  size_t Update() const;

 private:
  struct Output {
    std::string name;
    std::string stamp;
    std::function<std::string()> bake;
  };

  void RemoveUndeclared() const;

  std::filesystem::path folder;
  std::vector<Output> outputs;
};

}  // namespace sv
