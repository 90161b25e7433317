#pragma once

#include "core/tunables/references.h"
#include "engine/scene/component.h"

namespace sv {

/// A placeholder that puts its object in the level only when the boulder comes within `enableDistance` along x, ahead
/// or behind, and then goes. A pickup that it makes takes its segment's coin multiplier.
class InstantiateOnNearby : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void Spawn();

  Ref<Node> objectToInstantiate;
  /// Metres; keep it beyond what the view shows, or the object appears in sight.
  FloatReference enableDistance{40};
};

}  // namespace sv
