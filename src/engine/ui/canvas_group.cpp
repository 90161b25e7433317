/*
 * Ties the group's opacity and its two input switches to their authored field names.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", _alpha);
  fields("interactable", _interactable);
  fields("blocksPointer", _blocksPointer);
}

}  // namespace sv
