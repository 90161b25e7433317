/*
 * Copies the boulder's position in LateUpdate, and leaves the node where it is without a boulder.
 */
#include "world/boulder/followers/player_position_attach.h"

#include "engine/prelude.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(PlayerPositionAttach);

void PlayerPositionAttach::LateUpdate() {
  if (const Boulder* boulder = Boulder::Instance()) transform().SetPosition(boulder->transform().position());
}

}  // namespace sv
