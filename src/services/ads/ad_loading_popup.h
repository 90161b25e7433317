#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/popups/base_popup.h"

namespace sv {

class CanvasGroup;
class IntVariable;

/// Waits for a rewarded ad, and shows a failure panel when none came in time. No flow opens it.
class AdLoadingPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  void Show(std::string_view placement, std::function<void(bool)> onCloseSuccess);
  /// On the failure panel: stops waiting and closes.
  void TapAction();
  void Hide();
  void OnHideAnimationComplete() override;

  bool isFailedPopupShown() const { return _isFailedPopupShown; }

 private:
  int maxLoadingSeconds() const;

  Ref<CanvasGroup> group;
  std::shared_ptr<IntVariable> maxLoadingTime;
  Ref<Node> loadingBoulder;

  bool _adIsShown = false;
  bool _isFailedPopupShown = false;
  bool _isLoading = false;
  float _timePopupOpen = 0;
  std::string _placement;
  std::function<void(bool)> _onCloseSuccess;
};

}  // namespace sv
