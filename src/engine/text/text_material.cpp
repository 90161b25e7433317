/*
 * Ties the ink colour, outline width and shadow offset to their authored field names.
 */
#include "engine/text/text_material.h"

#include "engine/content/fields.h"

namespace sv {

SV_ASSET(TextMaterial);

void TextMaterial::Describe(Fields& fields) {
  fields("ink", ink);
  fields("outline", outline);
  fields("shadow", shadow);
}

}  // namespace sv
