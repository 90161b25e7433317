/*
 * Takes the crate on the boulder's first entry: the sprite's node is hidden, the boulder plays its
 * collect animation, and `isPickedUp` turns later entries away.
 */
#include "world/objects/level_cargo_pickup.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"

namespace sv {

SV_COMPONENT(LevelCargoPickup);

void LevelCargoPickup::Describe(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("isPickedUp", isPickedUp);
}

void LevelCargoPickup::OnEntered(Collider& other) {
  if (isPickedUp || !other.node().GetComponent<Boulder>()) return;
  PlayPickupAnimation();
  isPickedUp = true;
}

void LevelCargoPickup::PlayPickupAnimation() {
  if (spriteRenderer) spriteRenderer->node().SetActive(false);
  // Asks the shared boulder instance, not the collider that entered, so it needs no contact.
  if (Boulder* boulder = Boulder::Instance()) boulder->animator().PlayCargoCollect();
}

}  // namespace sv
