#pragma once

#include "ui/popups/base_popup.h"

namespace sv {

/// A question whose texts are in its template. Its buttons call "AgreeThenClose" and "CancelThenClose".
class ConfirmationPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;
  void OnHideAnimationComplete() override;

  /// The answer is given once the popup has gone. Closing it in any other way is a no.
  virtual void Show(std::function<void(bool)> onCloseChoice);
  void AgreeThenClose() { Answer(true); }
  void CancelThenClose() { Answer(false); }

 private:
  void Answer(bool didAgree);

  bool _didAgree = false;
  std::function<void(bool)> _onCloseChoice;
};

}  // namespace sv
