/*
 * Filters what enters or touches it and invokes the configured calls in list order. No contact is
 * remembered, so a later one raises them again.
 */
#include "world/objects/hazards/trigger_event.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(TriggerEvent);

void TriggerEvent::Describe(Fields& fields) {
  fields("onEnter", onEnter);
  fields("tags", tags);
  fields("boulderOnly", boulderOnly);
}

void TriggerEvent::OnTouched(const Contact& contact) { Check(contact.other); }

void TriggerEvent::Check(const Collider& other) {
  // Returns before the tags are read, so a boulder that also carries a listed tag raises the calls
  // once.
  if (boulderOnly) {
    if (other.node().GetComponent<Boulder>()) Raise();
    return;
  }
  for (const std::string& tag : tags) {
    if (other.node().tag() == tag) Raise();
  }
}

void TriggerEvent::Raise() {
  for (const Call& call : onEnter) call.Invoke();
}

}  // namespace sv
