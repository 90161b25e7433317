/*
 * Each `Update` sets position and a zero angle together; without `follow`, neither is touched.
 */
#include "core/components/dont_rotate.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(DontRotate);

void DontRotate::Describe(Fields& fields) {
  fields("follow", follow);
  fields("offset", offset);
}

void DontRotate::Update() {
  if (follow) transform().SetPose(follow->transform().position() + offset, 0);
}

}  // namespace sv
