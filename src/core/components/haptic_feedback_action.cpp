#include "engine/scene/component.h"

namespace sv {

/// Marks where a phone would buzz. It does nothing.
class HapticFeedbackAction : public Component {};

SV_COMPONENT(HapticFeedbackAction);

}  // namespace sv
