#include "ui/popups/modal_info.h"

namespace sv {

SV_ASSET(ModalInfo);

}  // namespace sv
