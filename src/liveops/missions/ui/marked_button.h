#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// A missions button with a marker for news. The marker is brought up to date as the button starts, each time it is
/// enabled again after that, after each click, and each time the missions are loaded.
class MarkedButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnClick() override;

  void CheckState();

 protected:
  /// Whether the marker shows.
  virtual bool HasNews() const = 0;
  /// What else it does as it starts and when it is enabled again.
  virtual void OnRefresh() {}
  /// What a click does before the marker is brought up to date.
  virtual void OnPress() {}

 private:
  Ref<Node> _violator;
  bool _isInitialized = false;
};

}  // namespace sv
