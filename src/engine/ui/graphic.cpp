/*
 * Lists the stored fields common to all graphics and refuses a second graphic on a node.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"

namespace sv {

void Graphic::Describe(Fields& fields) {
  fields("color", _color);
  fields("greyscale", _greyscale);
  fields("blocksPointer", _blocksPointer);
  fields("hitMargin", _hitMargin);
}

void Graphic::Validate() {
  // `parts.graphic` has room for one pointer, so a second graphic would displace the first.
  if (node().GetComponent<Graphic>() != this) throw ContentError("a node shows one graphic; put this one on a child");
}

}  // namespace sv
