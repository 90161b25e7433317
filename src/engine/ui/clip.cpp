/*
 * Ties the clip's shape to the field it is authored under.
 */
#include "engine/ui/clip.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(Clip);

void Clip::Describe(Fields& fields) { fields("shape", _shape); }

}  // namespace sv
