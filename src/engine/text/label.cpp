#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(Label);

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeText(fields);
}

}  // namespace sv
