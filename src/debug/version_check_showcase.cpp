/*
 * Registers two actions that start the version checker's default flow with a fixed status, so
 * neither outcome needs a really outdated build.
 */
#include "debug/version_check_showcase.h"

#include "engine/prelude.h"
#include "services/versioncheck/version_checker.h"

namespace sv {

SV_COMPONENT(VersionCheckShowcase);

void VersionCheckShowcase::Describe(Fields& fields) {
  fields.Action("Suggest", [] { VersionChecker::DoDefaultFlowAsync(EVersionStatus::UPDATE_AVAILABLE); });
  fields.Action("Force", [] { VersionChecker::DoDefaultFlowAsync(EVersionStatus::DEPRECATED); });
}

}  // namespace sv
