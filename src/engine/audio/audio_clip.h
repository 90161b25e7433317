#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sv {

struct Data;
struct FieldScope;
template <class T>
struct FieldCodec;

/// A sound, or none. Cheap to copy; nothing is decoded until it is heard. As a field it is the name of a recipe under
/// content/audio/, and a name without one fails the content check.
class AudioClip {
 public:
  /// None when there is no clip of that name.
  static AudioClip Find(std::string_view name);
  /// The Vorbis stream of any Ogg file, such as a video's. None when it has none.
  static AudioClip FromFile(std::string name, std::string file);

  explicit operator bool() const { return info != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// Empty for none, as is the next.
  const std::string& name() const;
  const std::string& file() const;
  /// The length at pitch 1; 0 for none, or when the file is damaged.
  double seconds() const;

 private:
  struct Info;

  std::shared_ptr<Info> info;
};

template <>
struct FieldCodec<AudioClip> {
  static void Read(AudioClip& value, const Data& data, const FieldScope&);
  static Data Write(const AudioClip& value);
};

}  // namespace sv
