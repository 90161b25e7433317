/*
 * Registers the boulder component and lets content set its tnt node.
 */
#include "map/saga_boulder.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(SagaBoulder);

void SagaBoulder::Describe(Fields& fields) { fields("tnt", tnt); }

}  // namespace sv
