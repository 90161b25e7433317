/*
 * Notes the time at its start, then destroys the node in the first update at or past the delay.
 */
#include "core/pool/destroy_by_time.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(DestroyByTime);

void DestroyByTime::Describe(Fields& fields) { fields("time", time); }

void DestroyByTime::Start() { startTime = Time::preciseTime(); }

void DestroyByTime::Update() {
  if (Time::preciseTime() >= startTime + time.Value()) Destroy(node());
}

}  // namespace sv
