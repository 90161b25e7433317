#pragma once

#include "engine/ui/layout/layout.h"

namespace sv {

/// On a node that fills the screen: sets its margin so that its children keep clear of notches and rounded corners.
class SafeArea : public Layout {
 protected:
  void Prepare() override;
};

}  // namespace sv
