/*
 * Both steps run the graphic's part first, then the text's.
 */
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(Label);

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeText(fields);
}

void Label::Validate() {
  Graphic::Validate();
  ValidateText();
}

}  // namespace sv
