#include "ui/widgets/drag_trigger.h"

namespace sv {

SV_COMPONENT(DragTrigger);

}  // namespace sv
