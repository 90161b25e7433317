#pragma once

#include <string>

namespace sv {

class Storyboard;

/// The bytes of an Ogg file with the film as Theora and its sound as Vorbis.
std::string EncodeFilm(const Storyboard& storyboard);

}  // namespace sv
