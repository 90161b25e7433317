#pragma once

#include "ui/popups/base_popup.h"

namespace sv {

/// Explains the season pass. All that it says is in its template.
class BattlepassPopup : public BasePopup {
 public:
  void Show() { OpenPopup(); }
  void Hide() { ClosePopup(); }
};

}  // namespace sv
