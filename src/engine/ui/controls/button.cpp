/*
 * Passes a pointer click on to `Click` only while the button is usable, whereas code that calls
 * `Click` itself skips that test.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/image.h"

namespace sv {

SV_COMPONENT(Button);

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("image", _image);
  fields("onClick", _onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) Click();
}

void Button::Click() {
  for (const Call& call : _onClick) call.Invoke();
  onClick.Raise();
}

Image* Button::image() const { return _image ? _image.get() : node().GetComponent<Image>(); }

}  // namespace sv
