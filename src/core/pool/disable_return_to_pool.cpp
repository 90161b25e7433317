/*
 * Moves the node under its remembered pool, or leaves it in place when there is none.
 */
#include "core/pool/disable_return_to_pool.h"

#include "engine/scene/node.h"

namespace sv {

SV_COMPONENT(DisableReturnToPool);

void DisableReturnToPool::ReturnToPool() {
  if (parentPool) node().SetParent(parentPool.get());
}

}  // namespace sv
