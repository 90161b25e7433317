#pragma once

#include <string>

#include "sound/samples.h"

namespace sv {

/// The bytes of an Ogg Vorbis file, the same for the same sound.
std::string EncodeVorbis(const Channels& channels);

}  // namespace sv
