/*
 * Adds opening a configured address to the base button's click.
 */
#include "ui/buttons/open_url_button.h"

#include "core/tunables/variables.h"
#include "engine/device/device.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(OpenURLButton);

void OpenURLButton::Describe(Fields& fields) {
  fields("url", url);
  BaseButton::Describe(fields);
}

void OpenURLButton::OnClick() {
  BaseButton::OnClick();
  // Read at the click, so the variable's current value counts; an unset or empty one opens
  // nothing.
  if (url && !url->Value().empty()) Device::OpenAddress(url->Value());
}

}  // namespace sv
