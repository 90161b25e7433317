#pragma once

#include "ui/popups/base_popup.h"

namespace sv {

class EventInfo;
class Image;
class Label;

/// Introduces an event: its name, its picture from the event's package, and its description, in the player's language
/// where the event has one. Without a picture the image stays empty.
class EventInfoPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  void Show(const EventInfo& info, std::function<void()> onClose = {});
  void Hide() { ClosePopup(); }

 private:
  Ref<Label> _titleText;
  Ref<Image> _image;
  Ref<Label> _descriptionText;
};

}  // namespace sv
