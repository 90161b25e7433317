#pragma once

#include "engine/render/sprite.h"
#include "ui/buttons/base_button.h"
#include "ui/localization/text_id.h"

namespace sv {

class Label;

/// A setting that is on or off, shown by its icon, its colour and its label.
class SettingsToggleButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick() override;

  virtual bool isEnabled() const { return false; }
  void UpdateDisplay();

 private:
  TextId prefixLocID;
  Ref<Label> text;
  /// Tags around the word for the state.
  std::string colorOnPrefix, colorOffPrefix, colorSuffix;
  Sprite activeSprite, inactiveSprite;
  Ref<Image> icon;
  Sprite onButtonSprite, offButtonSprite;
};

}  // namespace sv
