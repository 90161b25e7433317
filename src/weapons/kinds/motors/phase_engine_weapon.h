#pragma once

#include <vector>

#include "weapons/mount/base_weapon.h"

namespace sv {

class Node;
class ParticleSystem;
class PhaseEngineController;

/// On a double tap, or the button, the boulder phases: it turns half transparent and passes through zombies and blocks
/// for the row's `duration`, then bursts and is solid again. A second double tap bursts early, which spends a charge
/// and starts the countdown; a phase that runs out by itself costs nothing. The countdown holds still during a phase.
class PhaseEngineWeapon : public BaseWeapon {
 public:
  /// Of every picture on the boulder while it phases, against its own.
  static constexpr float PHASED_OPACITY = 0.5f;

  void Describe(Fields& fields) override;
  bool canCooldown() const override { return _activeTimeLeft <= 0; }
  /// Outside a run it is always solid.
  void FixedUpdate() override;
  /// Leaves the boulder solid and opaque, and takes its effect with it.
  void OnDestroy() override;
  /// Bursts while phasing; otherwise starts a phase.
  void Fire() override;
  /// Also listens for double taps.
  void OnGameStart() override;

  void OnDoubleTap();
  void ActivatePhasing();
  /// Switches the boulder's collisions with zombies and blocks, which is a global layer setting, and its opacity.
  void EnablePhasing(bool state);

  bool isPhasing() const { return _isPhasing; }
  PhaseEngineController* controller() const { return _controller.get(); }

 private:
  struct Faded {
    Ref<SpriteRenderer> renderer;
    float alpha;
  };

  void Fade();
  void Unfade();

  Ref<Node> phaseEffectPrefab;
  Ref<ParticleSystem> phaseLoadParticles;
  Ref<PhaseEngineController> _controller;
  float _activeTimeLeft = -1;
  bool _isPhasing = false;
  /// Each picture's own opacity, given back when the phase ends: some are half transparent by design.
  std::vector<Faded> _faded;
};

}  // namespace sv
