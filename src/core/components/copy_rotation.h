#pragma once

#include "core/tunables/references.h"
#include "engine/scene/component.h"

namespace sv {

class Body;

/// Spins its node as fast as a body spins, up to a limit.
class CopyRotation : public Component {
 public:
  void Describe(Fields& fields) override;
  void LateUpdate() override;

  Ref<Body> toCopy;
  /// Degrees a second.
  FloatReference maxAngularVelocity = UNLIMITED;
};

}  // namespace sv
