/*
 * Describes a font as an ordered list of faces and finds the face for a character. OnLoaded
 * refuses a font without faces or with a missing file, which the fallback to the first face relies
 * on.
 */
#include "engine/text/font.h"

#include <filesystem>

#include "engine/content/fields.h"
#include "engine/text/typeface.h"

namespace sv {
namespace {

std::string PathOf(const FontFace& face) { return Content::folder() + "/fonts/" + face.file; }

}  // namespace

SV_ASSET(Font);

void FontFace::Describe(Fields& fields) {
  fields("file", file);
  fields("scale", scale);
  fields("weight", weight);
  fields("lineHeight", lineHeight);
}

Typeface& FontFace::typeface() const {
  if (!opened) opened = &Typeface::Open(PathOf(*this));
  return *opened;
}

void Font::Describe(Fields& fields) { fields("faces", _faces); }

void Font::OnLoaded() {
  if (_faces.empty()) throw ContentError("a font needs a face");
  for (const FontFace& face : _faces) {
    if (!std::filesystem::is_regular_file(PathOf(face))) throw ContentError("no font file '" + face.file + "'");
  }
}

// Asking a face opens its file, so later faces stay closed while earlier ones have the characters.
const FontFace& Font::FaceFor(char32_t character) const {
  for (const FontFace& face : _faces) {
    if (face.typeface().Has(character)) return face;
  }
  return _faces.at(0);
}

}  // namespace sv
