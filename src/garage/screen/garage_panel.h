#pragma once

#include "engine/scene/component.h"
#include "ui/popups/base_popup.h"

namespace sv {

/// A panel of the garage, laid out in its screen: it never stacks, dims or lowers the music, and animates itself. The
/// back key closes it.
class GaragePanel : public BasePopup {
 public:
  virtual void HidePopup() = 0;

 protected:
  bool setPopupVolumeOnOpen() const override { return false; }
  bool fadeInOnOpen() const override { return false; }
  bool scaleOnOpen() const override { return false; }
  bool fadeOutOnClose() const override { return false; }
  bool scaleOnClose() const override { return false; }
  bool pushOntoPopupStack() const override { return false; }
  void Dismiss() override { HidePopup(); }
};

/// The garage's feedback: a punch stops the node's tweens and swells it to 1.15 and back, twice.
void Punch(Node& node);

/// Switches a part of a garage view on or off, when it is there.
void Show(const Ref<Node>& node, bool shown);

template <class T>
void Show(const Ref<T>& component, bool shown) {
  if (component) component->node().SetActive(shown);
}

}  // namespace sv
