/*
 * Each `LateUpdate` overwrites the position with the followed node's plus `offset`; without
 * `follow` it is left alone.
 */
#include "core/components/copy_position.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(CopyPosition);

void CopyPosition::Describe(Fields& fields) {
  fields("follow", follow);
  fields("offset", offset);
}

void CopyPosition::LateUpdate() {
  if (follow) transform().SetPosition(follow->transform().position() + offset);
}

}  // namespace sv
