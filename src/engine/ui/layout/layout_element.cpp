/*
 * Lists the stored values that a `LayoutGroup` reads from each child while it prepares.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
  fields("ignore", ignore);
  fields("flexible", flexible);
  fields("minLength", minLength);
}

}  // namespace sv
