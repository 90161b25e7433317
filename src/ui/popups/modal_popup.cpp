/*
 * Leafs through a list of pages inside one popup. `Show` stores the pages and fills in the first
 * before opening; after that, buttons and taps go through `TurnTo`, which checks the index and has
 * `FillPage` redraw the labels, the picture and the buttons from `_info` and `_index`.
 */
#include "ui/popups/modal_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(ModalPopup);

void ModalPopup::PopupInfo::Describe(Fields& fields) {
  fields("title", _title);
  fields("titleLocId", titleLocId);
  fields("image", image);
  fields("descriptionLocId", descriptionLocId);
  fields("description", _description);
}

std::string ModalPopup::PopupInfo::title() const {
  return titleLocId.empty() ? _title : SVLocalization::GetTranslation(titleLocId);
}

std::string ModalPopup::PopupInfo::description() const {
  return descriptionLocId.empty() ? _description : SVLocalization::GetTranslation(descriptionLocId);
}

void ModalPopup::ShowPopupSequence(std::vector<PopupInfo> sequence, std::function<void()> onClose) {
  const auto popups = PopupController::instance();
  const auto modal = popups ? popups->modalPopup() : nullptr;
  if (modal) return modal->Show(std::move(sequence), std::move(onClose));
  // As with no pages: whoever waits for the close goes on.
  Log::Error("[ModalPopup] There is no modal popup to show the pages in");
  if (onClose) onClose();
}

void ModalPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("titleText", _titleText);
  fields("descriptionText", _descriptionText);
  fields("closeText", _closeText);
  fields("image", _image);
  fields("nextButton", _nextButton);
  fields("prevButton", _prevButton);
  fields("nextStringLocId", _nextStringLocId);
  fields("closeStringLocId", _closeStringLocId);
  fields.Action("NextPage", [this] { NextPage(); });
  fields.Action("PrevPage", [this] { PrevPage(); });
  fields.Action("TapAnywhereAction", [this] { TapAnywhereAction(); });
}

void ModalPopup::Show(PopupInfo info, std::function<void()> onClose) {
  Show(std::vector{std::move(info)}, std::move(onClose));
}

void ModalPopup::Show(std::vector<PopupInfo> info, std::function<void()> onClose) {
  if (info.empty()) {
    if (onClose) onClose();
    return;
  }
  _info = std::move(info);
  _index = 0;
  _onClose = std::move(onClose);
  FillPage();
  // Unscaled, so the wait also ends while the game's time stands still. Opened at 12.0, the popup
  // ignores taps anywhere until 12.5; the actions "NextPage" and "PrevPage" are not held back.
  _canInteractTime = Time::unscaledTime() + CANT_INTERACT_TIME;
  OpenPopup();
}

void ModalPopup::TapAnywhereAction() {
  if (Time::unscaledTime() < _canInteractTime) return;
  isLastPage() ? ClosePopup() : NextPage();
}

void ModalPopup::TurnTo(int index) {
  // `PrevPage` on the first page asks for -1 and is refused here, without a sound. `NextPage`
  // wraps instead: on the last of three pages it asks for (2 + 1) % 3 = 0, the first. With no
  // pages it asks for 0, which is refused too.
  if (index < 0 || index >= pageCount()) return;
  _index = index;
  FillPage();
  SoundManager::PlaySound("ButtonClick", false);
}

void ModalPopup::FillPage() {
  const PopupInfo& page = _info[_index];
  _titleText->SetText(page.title());
  if (page.image) {
    // Width over height, so a picture of 400 by 200 gives 2. It is set along with the sprite so
    // that the new picture is not stretched to the old one's shape.
    _image->node().RequireComponent<AspectFitter>().aspect = page.image.size().x / page.image.size().y;
    _image->SetSprite(page.image);
  }
  if (const std::string description = page.description(); !description.empty()) _descriptionText->SetText(description);
  // A single page is also the last one: it gets the closing text and neither button.
  _closeText->SetText(SVLocalization::GetTranslation(isLastPage() ? _closeStringLocId : _nextStringLocId));
  _prevButton->SetActive(_index > 0);
  _nextButton->SetActive(!isLastPage());
}

}  // namespace sv
