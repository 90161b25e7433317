#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class CanvasGroup;

/// Copies the player's id on the service to the clipboard, for support, and shows a notice for a few seconds.
class BackendIDButton : public BaseButton {
 public:
  static constexpr float FADE_SECONDS = 0.5f;
  /// From the end of the fade-in to the start of the fade-out.
  static constexpr float SHOWN_SECONDS = 3.5f;

  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  Ref<CanvasGroup> copiedToClipboardGroup;
};

}  // namespace sv
