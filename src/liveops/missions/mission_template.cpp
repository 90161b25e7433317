/*
 * Describes the configured fields of a mission kind and picks its text, preferring the translation
 * and using the English text only when no localization ID is set.
 */
#include "liveops/missions/mission_template.h"

#include "core/tunables/variables.h"
#include "engine/content/fields.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_ASSET(MissionTemplate);

void MissionTemplate::Describe(Fields& fields) {
  fields("type", type);
  fields("target", target);
  fields("analyticsID", analyticsID);
  fields("engDescription", engDescription);
  fields("descriptionLocId", descriptionLocId);
  fields("unlockLevel", unlockLevel);
}

std::string MissionTemplate::description() const {
  return descriptionLocId.empty() ? engDescription : SVLocalization::GetTranslation(descriptionLocId);
}

}  // namespace sv
