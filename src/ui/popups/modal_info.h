#pragma once

#include "engine/content/asset.h"
#include "ui/popups/modal_popup.h"

namespace sv {

/// The pages of one tutorial.
class ModalInfo : public Asset {
 public:
  void Describe(Fields& fields) override { fields("info", info); }

  std::vector<ModalPopup::PopupInfo> info;
};

}  // namespace sv
