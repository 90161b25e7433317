#pragma once

#include "engine/scene/component.h"

namespace sv {

/// A sack of boosters on the hill. The first one that the boulder rolls through marks the run, which clears away the
/// other sacks' spawners.
class BoosterSack : public Component {
 public:
  void OnEntered(Collider& other) override;

  /// Marks the run, hides the sack and lets it leap into the boulder.
  void Pickup();
  bool isPickedUp() const { return _isPickedUp; }

 private:
  bool _isPickedUp = false;
};

/// Puts a booster sack down when the boulder comes near, in one run out of three, unless a sack was already picked up
/// in this run.
class BoosterSackSpawner : public Component {
 public:
  void Describe(Fields& fields) override;
  /// A spawner with no sack to put down is refused.
  void Validate() override;
  void Start() override;
  void Update() override;

  /// True, and off, once a sack was picked up in this run.
  bool CheckBoosterPickedup();
  /// False, and off, when this run's roll went against it.
  bool CheckIfRolledToShow();

  Ref<Node> boosterSackPrefab;
  /// Not used.
  Ref<Node> cardPackPrefab;
  /// Metres along x from the boulder.
  float checkDistance = 40;
  bool show = false;
};

}  // namespace sv
