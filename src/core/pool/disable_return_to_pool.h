#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Lets a pooled object that was placed under another node go back under the pool, so that it outlives that node.
class DisableReturnToPool : public Component {
 public:
  void ReturnToPool();

  Ref<Node> parentPool;
};

}  // namespace sv
