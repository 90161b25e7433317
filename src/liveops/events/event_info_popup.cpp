/*
 * Copies an event's texts and picture into whichever widgets are assigned, then opens the popup,
 * so that it opens on the new event and `info` need not outlive the call.
 */
#include "liveops/events/event_info_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "liveops/events/event_info.h"
#include "ui/localization/localization.h"

namespace sv {

SV_COMPONENT(EventInfoPopup);

void EventInfoPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("titleText", _titleText);
  fields("image", _image);
  fields("descriptionText", _descriptionText);
  fields.Action("Hide", [this] { Hide(); });
}

void EventInfoPopup::Show(const EventInfo& info, std::function<void()> onClose) {
  _onClose = std::move(onClose);
  const Language& language = Localization::language();
  // The texts come with the event, not from the game's files, so they are set in the reading direction here.
  for (Label* label : {_titleText.get(), _descriptionText.get()}) {
    if (label) label->SetRightToLeft(language.isArabic());
  }
  if (_titleText) _titleText->SetText(info.GetLocalizedName(language.code));
  if (_descriptionText) _descriptionText->SetText(info.GetLocalizedDescription(language.code));
  if (_image) {
    const Sprite picture = info.LoadEventSprite();
    _image->SetSprite(picture);
    // A sprite that tests false means no picture: the node is switched off, and the next event
    // that has one switches it on again.
    _image->node().SetActive(static_cast<bool>(picture));
  }
  OpenPopup();
}

}  // namespace sv
