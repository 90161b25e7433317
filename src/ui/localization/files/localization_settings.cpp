/*
 * Validation empties the caller's list and then succeeds, so errors from an earlier check do not
 * remain in it.
 */
#include "ui/localization/files/localization_settings.h"

#include "engine/content/fields.h"

namespace sv {

SV_ASSET(LocalizationSettings);

void LocalizationSettings::Describe(Fields& fields) { fields("remoteLocalizationKey", remoteLocalizationKey); }

bool LocalizationSettings::IsValid(std::vector<std::string>& errors) const {
  errors.clear();
  return true;
}

}  // namespace sv
