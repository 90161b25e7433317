#pragma once

#include <vector>

#include "engine/content/call.h"
#include "engine/scene/component.h"

namespace sv {

/// A gate that the boulder passes once: it raises its calls and swaps its idle effects for its burst.
class ActivationGate : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEntered(Collider& other) override;

  void Activated();

  std::vector<Call> OnActivate;
  Ref<Node> particle1;
  Ref<Node> particle2;
  Ref<Node> actParticle1;
  Ref<Node> actParticle2;
};

}  // namespace sv
