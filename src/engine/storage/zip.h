#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sv {

class Zip {
 public:
  /// Bytes by path.
  using Files = std::map<std::string, std::string>;

  /// An archive's bytes.
  static std::string Pack(const Files& files);

  /// Nothing, and a line in the log, for an archive that is damaged, unpacks to more than 256 MB, or has a path that
  /// would lead out of the folder it is unpacked in.
  static std::optional<Files> Unpack(std::string_view archive);
};

}  // namespace sv
