#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

class FontLanguage;

/// Starts the texts, keeps the language among those on offer and loads its fonts. The first scene holds the only one,
/// which then stays for good.
class LocalizationController : public Component {
 public:
  static Ref<LocalizationController> instance();
  /// Raised whenever a font set is applied; with null when not even the first language has one.
  static Event<const FontLanguage*>& EventFontChange();
  /// The font set in use; null before the controller's first frame.
  static const FontLanguage* GetCurrentLanguage();
  /// Steps through the languages on offer, round and round.
  static void SwitchLanguage(int inc);

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void OnEnable() override;
  void Start() override { OnLanguageChanged(); }

 private:
  void OnLanguageChanged();

  /// In switching order. The first stands in for a language or font set that is missing.
  std::vector<std::string> validLanguageCodes;
  std::shared_ptr<FontLanguage> _activeFont;
};

}  // namespace sv
