#pragma once

#include <functional>
#include <vector>

#include "ui/popups/base_popup.h"

namespace sv {

/// Asks whether to go on with the equipped weapons that are too weak, shown by their icons. The inventory names none,
/// so it answers "go on" at once and opens only for a list that is not empty.
class UnderpoweredPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  /// `onClose` hears true to go on; it may be empty.
  void Show(std::function<void(bool)> onClose);
  void Continue();
  void Cancel();

  const std::vector<Ref<Node>>& weaponIcons() const { return _weaponIcons; }

 protected:
  /// After "go on", what comes next keeps the input blocked.
  bool _disableBlockerOnHide() const override { return !_didContinue; }

 private:
  Ref<Node> _weaponListContainer;
  Ref<Node> _weaponTemplate;
  std::vector<Ref<Node>> _weaponIcons;
  bool _didContinue = false;
  std::function<void(bool)> _onCloseStatus;
};

}  // namespace sv
