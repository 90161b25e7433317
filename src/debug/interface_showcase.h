#pragma once

#include "ui/popups/modal_popup.h"

namespace sv {

class MovableParentMask;
class TabScroller;
class ToastText;

/// Runs the scene Test/Interface, whose buttons call its actions to open each stock popup with sample texts.
class InterfaceShowcase : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  std::vector<ModalPopup::PopupInfo> _pages;
  Ref<Node> _termsTemplate;
  Ref<ToastText> _toast;
  Ref<MovableParentMask> _gauge;
  Ref<TabScroller> _tabs;
  Ref<Node> _farTab;
};

}  // namespace sv
