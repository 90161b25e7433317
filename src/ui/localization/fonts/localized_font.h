#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/localization/fonts/font_language.h"

namespace sv {

class TextBlock;

/// Gives the label on its node the font of the current language, in the same variant (outline, plain) as it had.
class LocalizedFont : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;

  FontLanguage::FontType fontType() const { return _fontType; }
  void SetFontType(FontLanguage::FontType type);

 private:
  void Apply(const FontLanguage* fonts);

  FontLanguage::FontType _fontType = FontLanguage::FontType::Bold;
  Ref<TextBlock> textField;
  bool _defaultIsBold = false;
  float _defaultCharacterSpacing = 0;
  std::optional<std::string> _defaultMaterialName;
};

}  // namespace sv
