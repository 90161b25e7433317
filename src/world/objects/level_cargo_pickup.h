#pragma once

#include "engine/scene/component.h"

namespace sv {

class SpriteRenderer;

/// A cargo crate on a cargo level. The boulder takes it by rolling through it; the level manager counts what has been
/// taken, and the crate remembers it for the rest of the run, also while its segment is switched off.
class LevelCargoPickup : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEntered(Collider& other) override;

  /// Hides the crate and lets it leap into the boulder.
  void PlayPickupAnimation();
  /// Taken, without a show.
  void ForcePickup() { isPickedUp = true; }

  Ref<SpriteRenderer> spriteRenderer;
  /// Read and set by the level manager.
  bool isPickedUp = false;
};

}  // namespace sv
