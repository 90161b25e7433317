#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace sv {

/// The blast that a shell, a drone or a barrel leaves behind. It acts once, when it starts: it pushes the bodies in
/// its radius away and damages whatever takes explosion damage.
class ExplodeForce : public Component {
 public:
  static constexpr std::array<std::string_view, 3> affectedLayers = {"Zombies", "Destructible", "Decor"};
  /// The most colliders that one blast handles.
  static constexpr size_t MAX_TARGETS = 100;

  void Describe(Fields& fields) override;
  void Start() override;

  /// Scales the blast's particles to its radius, if it is told to.
  void UpdateVisuals();
  void Explode();

  bool hasExploded = false;
  /// Destroys what it reaches instead of pushing and hurting it.
  bool destroyAffected = false;
  float radius = 5;
  float power = 10;
  float destructibleDamage = 2000;
  /// Zombies take `destructibleDamage` like everything else.
  float zombieDamage = 250;
  bool radiusAffectsSize = false;
};

}  // namespace sv
