#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Opens the challenge popup; its badge shows until the challenge has been opened once.
class ChallengeLevelButton : public BaseButton {
 public:
  static constexpr std::string_view CHALLENGE_LEVEL_OPENED = "CHALLENGE_LEVEL_OPENED";

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnClick() override;

 private:
  void UpdateViolator();

  Ref<Node> _violator;
  bool _isInitialized = false;
};

}  // namespace sv
