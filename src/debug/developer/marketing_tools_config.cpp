/*
 * Ties each setting to the name it goes by in the asset's data; a name changed here no longer
 * matches data written under the old one.
 */
#include "debug/developer/marketing_tools_config.h"

#include "engine/content/fields.h"

namespace sv {

SV_ASSET(MarketingToolsConfig);

void MarketingToolsConfig::Describe(Fields& fields) {
  fields("slowMoDuration", slowMoDuration);
  fields("slowMoTimeScale", slowMoTimeScale);
  fields("slowMoOnEnterTransitionDuration", slowMoOnEnterTransitionDuration);
  fields("slowMoOnExitTransitionDuration", slowMoOnExitTransitionDuration);
  fields("showBlackBarsOnSlowMotion", showBlackBarsOnSlowMotion);
  fields("invertMouse", invertMouse);
  fields("mouseSensitivity", mouseSensitivity);
}

}  // namespace sv
