/*
 * Packs files into a zip archive in memory and unpacks them again, without touching the disk. The
 * sources of libzip are reference counted: each Source here owns one reference, and
 * zip_source_keep adds one wherever libzip takes a reference over. Failures travel as
 * runtime_error; Unpack turns them into a log line and no result, while Pack passes them to its
 * caller.
 */
#include "engine/storage/zip.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/data_folder.h"

namespace sv {
namespace {

constexpr size_t MOST_UNPACKED_BYTES = size_t{256} << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOver(std::string_view bytes) {
  // The 0 leaves the bytes with the caller: they are not copied, and have to outlive the source.
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive OpenArchive(const Source& source, int flags) {
  // zip_discard drops an archive without writing it, which is right when an exception cuts the
  // work short.
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (!archive) throw std::runtime_error("it is not a zip file");
  // The archive has taken our reference.
  zip_source_keep(source.get());
  return archive;
}

/// Reads to the end. The sizes that an archive declares are not trusted.
template <class Stream, class Read>
std::string ReadAll(Stream* stream, Read read, size_t limit) {
  std::string bytes;
  std::array<char, 16384> chunk;
  while (const zip_int64_t count = read(stream, chunk.data(), chunk.size())) {
    if (count < 0) throw std::runtime_error("it is damaged");
    bytes.append(chunk.data(), count);
    // Tested after each chunk, so at most 16384 bytes beyond the limit are ever held.
    if (bytes.size() > limit) throw std::runtime_error("it is too large");
  }
  return bytes;
}

Zip::Files ReadFiles(zip_t* archive) {
  Zip::Files files;
  size_t room = MOST_UNPACKED_BYTES;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    const char* name = zip_get_name(archive, index, 0);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!name || !file) throw std::runtime_error(zip_strerror(archive));

    // Backslashes are turned first, so that "..\a" is seen to have the step "..".
    const std::string path = ReplaceAll(name, "\\", "/");
    // An entry for a folder has no bytes of its own, and the paths of the files imply the folders.
    if (path.ends_with('/')) continue;
    if (!DataFolder::StaysInside(path)) throw std::runtime_error(fmt::format("{} leads out of its folder", path));
    // A link's entry becomes a plain file like any other, so no later entry can be written through it.
    files[path] = ReadAll(file.get(), zip_fread, room);
    // All files share one allowance: after 200 MB, the next may unpack to 56 MB at most.
    room -= files[path].size();
  }
  return files;
}

}  // namespace

std::string Zip::Pack(const Files& files) {
  const Source packed = SourceOver({});
  Archive archive = OpenArchive(packed, ZIP_TRUNCATE);
  for (const auto& [path, bytes] : files) {
    const Source file = SourceOver(bytes);
    if (zip_file_add(archive.get(), path.c_str(), file.get(), ZIP_FL_ENC_UTF_8) < 0) {
      throw std::runtime_error(zip_strerror(archive.get()));
    }
    // Adding takes over a reference only when it succeeds, so this comes after the test. The bytes
    // themselves are read in zip_close.
    zip_source_keep(file.get());
  }
  if (zip_close(archive.get()) < 0) throw std::runtime_error(zip_strerror(archive.get()));
  // A successful zip_close has freed the archive, and discarding it again would free it twice.
  // After a failed one it is still ours to discard.
  static_cast<void>(archive.release());
  // An archive without files is never written.
  if (zip_source_open(packed.get()) < 0) return {};
  return ReadAll(packed.get(), zip_source_read, std::string::npos);
}

std::optional<Zip::Files> Zip::Unpack(std::string_view archive) {
  try {
    if (archive.empty()) throw std::runtime_error("it is empty");
    return ReadFiles(OpenArchive(SourceOver(archive), ZIP_RDONLY).get());
  } catch (const std::runtime_error& error) {
    Log::Error("[Zip] Refused an archive: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace sv
