/*
 * Keeps a folder of baked files up to date and offers the hashing, reading and threading that this
 * takes. Outputs are declared with Add, and Update then deletes what is no longer declared and
 * bakes what is missing or has changed. Change is judged by a stamp, a small file holding the hash
 * of the sources that an output was made from.
 */
#include "baking/output_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

namespace sv {
namespace fs = std::filesystem;
namespace {

// Stamps live in this subfolder, under the same relative names as their outputs.
constexpr const char* STAMPS = ".stamps";

void WriteBytes(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // The flush pushes the bytes out before the test, so that a failed write is noticed here.
  if (!(stream << bytes << std::flush)) throw std::runtime_error(fmt::format("{}: can't be written", file.string()));
}

}  // namespace

uint64_t HashBytes(std::string_view bytes, uint64_t hash) {
  // Passing an earlier result as `hash` carries on from it, so several pieces chain into one hash
  // that depends on their order. No bytes leave it unchanged.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("{}: can't be read", file.string()));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  // A missing folder counts as an empty one.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
  }
  // Directories are listed in no fixed order, and the hashes built from these lists need one.
  std::ranges::sort(files);
  return files;
}

uint64_t HashFolders(const std::vector<fs::path>& folders) {
  uint64_t hash = HashBytes("");
  for (const fs::path& folder : folders) {
    // Only contents count. Renaming a file matters only if it changes the sorted order.
    for (const fs::path& file : FilesUnder(folder)) hash = HashBytes(ReadBytes(file), hash);
  }
  return hash;
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  // No more threads than pieces of work. The core count may be reported as 0, so at least one is
  // used.
  while (workers.size() < std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency()))) {
    workers.push_back(std::async(std::launch::async, [&] {
      // The shared counter gives each index to one worker, and a worker that finishes early simply
      // takes the next.
      for (size_t index = next++; index < count; index = next++) work(index);
    }));
  }
  // Waits for the workers and rethrows a failure from `work`. The other workers still finish their
  // share before the exception leaves this function.
  for (auto& worker : workers) worker.get();
}

void OutputFolder::Add(std::string name, uint64_t sourceHash, std::function<std::string()> bake) {
  outputs.push_back({std::move(name), fmt::format("{:016x}", sourceHash), std::move(bake)});
}

size_t OutputFolder::Update() const {
  RemoveUndeclared();
  std::atomic<size_t> baked = 0;
  InParallel(outputs.size(), [&](size_t index) {
    const Output& output = outputs[index];
    const fs::path file = folder / output.name;
    const fs::path stamp = folder / STAMPS / output.name;
    // Skipped only when the output exists and its stamp matches the declared hash.
    if (fs::exists(file) && fs::exists(stamp) && ReadBytes(stamp) == output.stamp) return;
    // The stamp goes first and comes back last, so an interrupted bake is done again.
    fs::remove(stamp);
    // If the bake throws, no stamp is written and the next update tries again.
    WriteBytes(file, output.bake());
    WriteBytes(stamp, output.stamp);
    ++baked;
  });
  return baked;
}

void OutputFolder::RemoveUndeclared() const {
  // Only what carries a stamp was made here.
  for (const fs::path& stamp : FilesUnder(folder / STAMPS)) {
    const std::string name = stamp.lexically_relative(folder / STAMPS);
    if (std::ranges::find(outputs, name, &Output::name) != outputs.end()) continue;
    // The stamp goes last: should this stop halfway, it is still there to lead the next run to the
    // same file.
    fs::remove(folder / name);
    fs::remove(stamp);
  }
}

}  // namespace sv
