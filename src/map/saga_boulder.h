#pragma once

#include "engine/scene/component.h"

namespace sv {

/// A placed mark on the hill; it does nothing by itself.
class SagaBoulder : public Component {
 public:
  void Describe(Fields& fields) override;
  Ref<Node> tnt;
};

}  // namespace sv
