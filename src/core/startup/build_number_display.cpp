/*
 * Composes the label's text from BuildInfo whenever the component is enabled, so a prefix or
 * suffix changed later shows only after the next enabling.
 */
#include "core/startup/build_number_display.h"

#include "core/startup/build_info.h"
#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(BuildNumberDisplay);

void BuildNumberDisplay::Describe(Fields& fields) {
  fields("prefix", prefix);
  fields("suffix", suffix);
}

void BuildNumberDisplay::OnEnable() {
  const BuildInfo& build = BuildInfo::info();
  node().RequireComponent<Label>().SetText(
      fmt::format("{}{}b{}{}", prefix, build.verisonNumber, build.buildNumber, suffix));
}

}  // namespace sv
