#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace sv {

class Button;

/// The hidden panel of test controls on the hub's canvas, one page of them at a time. Each tab shows the page at its
/// place in the list and hides the others; the panel opens again on the page it was closed on.
class DebugMenu : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

  void ShowPage(int index);
  int currentPage() const { return _currentPage; }

 private:
  std::vector<Ref<Button>> _tabs;
  std::vector<Ref<Node>> _pages;
  /// The tint of the tabs whose page is hidden.
  Color _idleTabColor{0.62f, 0.64f, 0.74f, 1};
  int _currentPage = 0;
};

}  // namespace sv
