/*
 * Stores the callback before opening, so an overridden `Show()` runs with it in place.
 */
#include "ui/popups/simple_popup.h"

namespace sv {

SV_COMPONENT(SimplePopup);

void SimplePopup::Show(std::function<void()> onClose) {
  _onClose = std::move(onClose);
  Show();
}

}  // namespace sv
