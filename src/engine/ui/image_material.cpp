/*
 * Ties the material's two values to the field names they are stored under.
 */
#include "engine/ui/image_material.h"

#include "engine/content/fields.h"

namespace sv {

SV_ASSET(ImageMaterial);

void ImageMaterial::Describe(Fields& fields) {
  fields("greyscale", greyscale);
  fields("tint", tint);
}

}  // namespace sv
