#include "ui/widgets/tab_button.h"

namespace sv {

SV_COMPONENT(TabButton);

}  // namespace sv
