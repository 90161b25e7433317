/*
 * Fires a one-time trigger: when a node with a Boulder enters, the calls run first, then the idle
 * effects stop, the burst starts and the gate's box is disabled. SetPlaying hides the difference
 * between particle effects and plain nodes.
 */
#include "world/objects/hazards/activation_gate.h"

#include "engine/physics/collider.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

// An effect without particles, such as a lit sign, is shown or hidden.
void SetPlaying(const Ref<Node>& effect, bool isPlaying) {
  if (!effect) return;
  // The node is activated before its systems are told to play, as an effect may start out
  // inactive.
  if (isPlaying) effect->SetActive(true);
  const auto systems = effect->GetComponentsInChildren<ParticleSystem>(Include::Inactive);
  // A node with particle systems stays active and is only stopped; one without has nothing to
  // stop, so it is hidden.
  if (systems.empty() && !isPlaying) effect->SetActive(false);
  for (ParticleSystem* system : systems) {
    if (isPlaying) {
      system->Play();
    } else {
      system->Stop();
    }
  }
}

}  // namespace

SV_COMPONENT(ActivationGate);

void ActivationGate::Describe(Fields& fields) {
  fields("OnActivate", OnActivate);
  fields("particle1", particle1);
  fields("particle2", particle2);
  fields("actParticle1", actParticle1);
  fields("actParticle2", actParticle2);
}

void ActivationGate::OnEntered(Collider& other) {
  if (other.node().GetComponent<Boulder>()) Activated();
}

void ActivationGate::Activated() {
  for (const Call& call : OnActivate) call.Invoke();
  SetPlaying(particle1, false);
  SetPlaying(particle2, false);
  SetPlaying(actParticle1, true);
  SetPlaying(actParticle2, true);
  // Turning the box off is what makes the gate work once; Activated itself has no guard against a
  // second call.
  if (auto* box = node().GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace sv
