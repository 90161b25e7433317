/*
 * Hands the class to SV_COMPONENT and defines no behaviour.
 */
#include "debug/developer/particle_staging.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(ParticleStaging);

}  // namespace sv
