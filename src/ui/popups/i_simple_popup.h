#pragma once

namespace sv {

/// A popup that needs nothing to open, so that an `OpenPopupButton` can open it.
class ISimplePopup {
 public:
  virtual ~ISimplePopup() = default;
  virtual void Show() = 0;
};

}  // namespace sv
