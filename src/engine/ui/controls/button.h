#pragma once

#include "engine/base/event.h"
#include "engine/content/call.h"
#include "engine/ui/controls/control.h"

namespace sv {

class Image;

/// Clicked through any graphic on or below its node. Authored as `Button: {onClick: "^Panel:Close"}`.
class Button : public Control, public ClickHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// Makes the authored calls and then raises `onClick`, even while locked.
  void Click();
  /// The authored face, otherwise the node's own image. May be null.
  Image* image() const;

  Event<> onClick;

 private:
  Ref<Image> _image;
  std::vector<Call> _onClick;
};

}  // namespace sv
