#pragma once

namespace sv {

/// Told by a garage tab when its page opens and closes. A component on one of the tab's `tabListeners` nodes.
class ITabListener {
 public:
  virtual ~ITabListener() = default;
  virtual void OnTabOpen() = 0;
  virtual void OnTabClose() = 0;
};

}  // namespace sv
