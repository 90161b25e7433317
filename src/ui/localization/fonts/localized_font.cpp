/*
 * Remembers how a text looked when it was created, then restyles it at the start, on a font change
 * and when its type changes. A style's overrides win over the remembered values, and a material of
 * the same variant is sought, so that outlined text can stay outlined in another font.
 */
#include "ui/localization/fonts/localized_font.h"

#include "engine/content/fields.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/text/text_block.h"
#include "engine/text/text_material.h"
#include "ui/localization/localization_controller.h"

namespace sv {
namespace {

/// "Outline" for the material "Heavy_Outline" of the font "Heavy".
std::optional<std::string> VariantName(const TextMaterial& material, const Font& font) {
  const std::string name = material.assetName(), fontName = font.assetName();
  if (!name.starts_with(fontName) || name == fontName) return std::nullopt;
  // Skips the separator too: 5 letters of "Heavy" and 1 more, so the variant starts at index 6.
  return name.substr(fontName.size() + 1);
}

}  // namespace

SV_COMPONENT(LocalizedFont);

void LocalizedFont::Describe(Fields& fields) { fields("fontType", _fontType); }

void LocalizedFont::OnCreate() {
  textField = node().GetComponent<TextBlock>();
  if (!textField) return;
  // Read before `Apply` overwrites them, or one language's bold and spacing would carry over into
  // the next.
  _defaultIsBold = textField->isBold();
  _defaultCharacterSpacing = textField->characterSpacing();
  _defaultMaterialName = VariantName(textField->material(), textField->font());
}

void LocalizedFont::Start() {
  Apply(LocalizationController::GetCurrentLanguage());
  LocalizationController::EventFontChange().Subscribe(this, &LocalizedFont::Apply);
}

void LocalizedFont::SetFontType(FontLanguage::FontType type) {
  // `std::exchange` gives the old type, so setting the same one again does no work.
  if (std::exchange(_fontType, type) != type) Apply(LocalizationController::GetCurrentLanguage());
}

void LocalizedFont::Apply(const FontLanguage* fonts) {
  if (!fonts || !textField) return;
  const FontLanguage::FontStyle& style = fonts->StyleOf(_fontType);
  textField->SetFont(style.font);
  textField->SetBold(style.overrideBold ? style.isBold : _defaultIsBold);
  textField->SetCharacterSpacing(style.overrideCharacterSpacing ? style.characterSpacing : _defaultCharacterSpacing);
  if (!_defaultMaterialName) return;
  for (const auto& material : style.fontMaterials) {
    // `font()` is already the new font here, so "Light_Outline" of "Light" matches a remembered
    // "Outline".
    if (VariantName(*material, textField->font()) == _defaultMaterialName) return textField->SetMaterial(material);
  }
}

}  // namespace sv
