/*
 * Keeps the selected language within an authored list of codes and hands out the matching font
 * set. The instance and the font event sit in global state, so the static calls work before a
 * controller exists. Creation settles the language, Start loads its first fonts, and later
 * language changes reload them and raise the font event.
 */
#include "ui/localization/localization_controller.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "ui/localization/fonts/font_language.h"
#include "ui/localization/localization.h"

namespace sv {
namespace {

struct Shared {
  Ref<LocalizationController> instance;
  Event<const FontLanguage*> fontChange;
};

// Goes from code to name because SetLanguage searches by name, and that call also saves the
// choice. An unknown code changes nothing.
void SelectLanguageWithCode(const std::string& code) {
  for (const auto& language : Localization::languages()) {
    if (language->code == code) return Localization::SetLanguage(language->name);
  }
}

std::shared_ptr<FontLanguage> LoadFonts(const std::string& code) {
  return Content::Find<FontLanguage>("Fonts/" + code);
}

}  // namespace

SV_COMPONENT(LocalizationController);

Ref<LocalizationController> LocalizationController::instance() { return Global<Shared>().instance; }

Event<const FontLanguage*>& LocalizationController::EventFontChange() { return Global<Shared>().fontChange; }

const FontLanguage* LocalizationController::GetCurrentLanguage() {
  return instance() ? instance()->_activeFont.get() : nullptr;
}

void LocalizationController::SwitchLanguage(int inc) {
  if (!instance()) return;
  const std::vector<std::string>& codes = instance()->validLanguageCodes;
  const auto current = std::ranges::find(codes, Localization::language().code);
  if (current == codes.end()) return;
  const auto count = std::ssize(codes);
  // The signed count and the second modulo keep the index in range for negative steps: with 3
  // codes, stepping -1 from index 0 gives -1, then 2.
  SelectLanguageWithCode(codes[((current - codes.begin() + inc) % count + count) % count]);
}

void LocalizationController::Describe(Fields& fields) { fields("validLanguageCodes", validLanguageCodes); }

void LocalizationController::Validate() {
  if (validLanguageCodes.empty()) throw ContentError("no language is on offer");
}

void LocalizationController::OnCreate() {
  Global<Shared>().instance = this;
  Scenes::MakePersistent(node());
  Localization::Initialize();
  if (std::ranges::count(validLanguageCodes, Localization::language().code) == 0) {
    SelectLanguageWithCode(validLanguageCodes.at(0));
  }
}

void LocalizationController::OnEnable() {
  Localization::onLanguageChanged().Subscribe(this, &LocalizationController::OnLanguageChanged);
}

void LocalizationController::OnLanguageChanged() {
  const std::string code = Localization::language().code;
  _activeFont = LoadFonts(code);
  // The last word tells whether the fallback is needed: True means no font set was found.
  Log::Info("[FontController] LanguageChange: {} - {}", code, _activeFont ? "False" : "True");
  if (!_activeFont) {
    Log::Warning("[FontController] No matching font for language code ({}) found. Reverting to default.", code);
    _activeFont = LoadFonts(validLanguageCodes.at(0));
  }
  EventFontChange().Raise(_activeFont.get());
}

}  // namespace sv
