#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Changes how the parent's row, column or grid treats this node.
class LayoutElement final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// It keeps its own anchor and takes no room, as a background or a badge does.
  bool ignore = false;
  /// Above 0, its length in a row or column is `minLength` and this share of what the others leave over.
  float flexible = 0;
  float minLength = 0;
};

}  // namespace sv
