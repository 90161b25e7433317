/*
 * Runs in two steps: the first update past the delay hands the node to its returner, if it has
 * one, and the next deactivates it.
 */
#include "core/pool/disable_by_time.h"

#include "core/pool/disable_return_to_pool.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(DisableByTime);

void DisableByTime::Describe(Fields& fields) { fields("time", time); }

void DisableByTime::OnEnable() {
  startTime = Time::preciseTime();
  // Still set from the last round, the flag would deactivate a reused node in its first update.
  mustBeDestroyed = false;
}

void DisableByTime::Update() {
  if (mustBeDestroyed) return node().SetActive(false);
  if (Time::preciseTime() < startTime + time.Value()) return;
  mustBeDestroyed = true;
  if (auto* returner = node().GetComponent<DisableReturnToPool>()) returner->ReturnToPool();
}

}  // namespace sv
