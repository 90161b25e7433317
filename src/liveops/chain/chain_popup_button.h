#pragma once

#include <memory>

#include "ui/buttons/base_button.h"

namespace sv {

class IntVariable;

/// The hub's button of the chain of rewards. Its badge shows once the server's time is past the chain's lock.
class ChainPopupButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnClick() override;

 private:
  Ref<Node> _loadingOverlay;
  /// Seconds; the popup's `resetDuration`.
  std::shared_ptr<IntVariable> _chainPopupResetDuration;
  Ref<Node> _violator;
};

}  // namespace sv
