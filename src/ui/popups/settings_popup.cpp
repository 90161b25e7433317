#include "ui/popups/settings_popup.h"

namespace sv {

SV_COMPONENT(SettingsPopup);

}  // namespace sv
