/*
 * Finds the shared label defaults by a fixed asset name and refuses settings without a font or
 * material.
 */
#include "engine/text/text_settings.h"

#include "engine/content/fields.h"
#include "engine/text/font.h"
#include "engine/text/text_material.h"

namespace sv {

SV_ASSET(TextSettings);

const TextSettings& TextSettings::Get() { return Content::Get<TextSettings>("Fonts/Settings"); }

void TextSettings::Describe(Fields& fields) {
  fields("font", font);
  fields("material", material);
  fields("sprites", sprites);
}

// The sprites may be missing; inline sprites are then skipped when drawn.
void TextSettings::OnLoaded() {
  if (!font || !material) throw ContentError("labels need a default font and material");
}

}  // namespace sv
