#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class Canvas;
class Label;

/// Shows the panel for trying the languages, or takes it away when it is there. The panel stays across scene loads.
class ShowLocalizationPopupButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  Ref<Node> _localizationPopupPrefab;
  /// Not used: the panel has a canvas of its own.
  Ref<Canvas> _canvas;
};

/// Steps to the next language on offer, or with `toNext` off to the one before, round and round.
class SwitchLanguageButton : public BaseButton {
 public:
  static constexpr int NEXT = 1;
  static constexpr int PREVIOUS = -1;

  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  bool toNext = true;
};

/// Names the language in use, on the languages panel.
class CurrentLanguageLabel : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateLabel();

  Ref<Label> _label;
};

}  // namespace sv
