#pragma once

#include "ui/popups/simple_popup.h"

namespace sv {

class Label;

/// Describes the selected level: its number, its goal and what completing it pays. Nothing in the hub opens it.
class LevelPopup : public SimplePopup {
 public:
  void Describe(Fields& fields) override;
  void Show() override;

 private:
  Ref<Label> titleText, goalTitle, goalDescription, rewardsText;
};

}  // namespace sv
