/*
 * Replaces a reported 0, by which `ConvertScreenToCM` would otherwise divide.
 */
#include "ui/fitting/dpi_helper.h"

#include "engine/device/display.h"

namespace sv {

float DPIHelper::GetScreenDPI() { return Display::dpi() == 0 ? 100 : Display::dpi(); }

}  // namespace sv
