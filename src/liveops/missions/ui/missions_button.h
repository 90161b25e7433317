#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// The hub's missions button. It opens the missions, and its marker says that one can be claimed or that the day's
/// are new.
class MissionsButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnClick() override;

  void CheckState();

 private:
  Ref<Node> _violator;
  bool _isInitialized = false;
};

}  // namespace sv
