/*
 * Turns names and files into clips. Copies of a clip share one `Info`, so a length measured
 * through one is known to the rest. `Find` goes through a global map by name, while `FromFile`
 * bypasses it and makes a new `Info` on each call, so two clips from the same file compare
 * unequal.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/audio/vorbis_reader.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/data.h"

namespace sv {
namespace {

const std::string NONE;

struct KnownClips : std::map<std::string, AudioClip, std::less<>> {};

}  // namespace

struct AudioClip::Info {
  std::string name;
  std::string file;
  std::optional<double> seconds;
};

AudioClip AudioClip::Find(std::string_view name) {
  KnownClips& known = Global<KnownClips>();
  if (const auto found = known.find(name); found != known.end()) return found->second;
  std::string file = fmt::format("{}/audio/{}.ogg", Content::folder(), name);
  // The entry is made before the file is looked for, so a failed name is remembered as none and
  // the disk is not asked again.
  AudioClip& clip = known[std::string(name)];
  // A name with a slash is refused, and the error code keeps a failed lookup from throwing.
  if (std::error_code error; name.find('/') == name.npos && std::filesystem::is_regular_file(file, error)) {
    clip.info = std::make_shared<Info>(Info{std::string(name), std::move(file)});
  }
  return clip;
}

AudioClip AudioClip::FromFile(std::string name, std::string file) {
  AudioClip clip;
  const double seconds = VorbisReader(file).seconds();
  // A file that cannot be read has length 0 and gives none.
  if (seconds > 0) clip.info = std::make_shared<Info>(Info{std::move(name), std::move(file), seconds});
  return clip;
}

const std::string& AudioClip::name() const { return info ? info->name : NONE; }

const std::string& AudioClip::file() const { return info ? info->file : NONE; }

double AudioClip::seconds() const {
  if (!info) return 0;
  // Measured on the first call. A damaged file stores 0, so it warns once and is not reopened.
  if (!info->seconds) {
    info->seconds = VorbisReader(info->file).seconds();
    if (info->seconds == 0) Log::Warning("The sound {} cannot be read", info->file);
  }
  return *info->seconds;
}

void FieldCodec<AudioClip>::Read(AudioClip& value, const Data& data, const FieldScope&) {
  value = AudioClip::Find(data.AsText());
  // Empty text means none and is no error.
  if (!value && !data.AsText().empty()) data.Fail(fmt::format("no sound '{}'", data.text));
}

Data FieldCodec<AudioClip>::Write(const AudioClip& value) { return value ? Data::Text(value.name()) : Data(); }

}  // namespace sv
