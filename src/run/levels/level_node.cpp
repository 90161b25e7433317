/*
 * Names a map node's authored fields; `previous` is derived from `next` instead.
 */
#include "run/levels/level_node.h"

#include "engine/content/fields.h"

namespace sv {

void LevelNode::Describe(Fields& fields) {
  fields("levelNumber", levelNumber);
  fields("forceBranch", forceBranch);
  fields("next", next);
}

}  // namespace sv
