#pragma once

#include "engine/render/sprite.h"
#include "ui/localization/text_id.h"
#include "ui/popups/base_popup.h"

namespace sv {

class Label;

/// Pages of a title, a picture and a few lines, leafed through by tapping.
class ModalPopup : public BasePopup {
 public:
  /// Seconds after opening in which a tap anywhere is ignored.
  static constexpr float CANT_INTERACT_TIME = 0.5f;

  /// A page without an image or description keeps that of the page before.
  struct PopupInfo {
    void Describe(Fields& fields);
    /// The identifier's translation; without an identifier, the literal text.
    std::string title() const;
    std::string description() const;

    std::string _title;
    TextId titleLocId;
    Sprite image;
    TextId descriptionLocId;
    std::string _description;
  };

  /// Shows the pages in the scene's modal popup.
  static void ShowPopupSequence(std::vector<PopupInfo> sequence, std::function<void()> onClose);

  void Describe(Fields& fields) override;

  void Show(PopupInfo info, std::function<void()> onClose);
  /// Without pages it stays shut and calls `onClose` at once.
  void Show(std::vector<PopupInfo> info, std::function<void()> onClose);
  void NextPage() { TurnTo((_index + 1) % std::max(pageCount(), 1)); }
  void PrevPage() { TurnTo(_index - 1); }
  /// Goes on to the next page, or closes after the last.
  void TapAnywhereAction();

 private:
  int pageCount() const { return static_cast<int>(_info.size()); }
  bool isLastPage() const { return _index >= pageCount() - 1; }
  void TurnTo(int index);
  void FillPage();

  Ref<Label> _titleText, _descriptionText, _closeText;
  Ref<Image> _image;
  Ref<Node> _nextButton, _prevButton;
  TextId _nextStringLocId, _closeStringLocId;

  std::vector<PopupInfo> _info;
  int _index = 0;
  float _canInteractTime = 0;
};

}  // namespace sv
