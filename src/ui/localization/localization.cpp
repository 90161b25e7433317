/*
 * Serves the static localization calls from one global module that starts itself on first use.
 * Starting reads the settings and the list of languages, teaches the translator the identifiers as
 * their own texts, and then selects the saved, device or English language. A language change swaps
 * the translator's language, learns the texts by their position against the identifier file, and
 * then raises the change event. Variables, lookups and listeners go straight to the translator.
 */
#include "ui/localization/localization.h"

#include <nlohmann/json.hpp>

#include "engine/base/enum_names.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/device/device.h"
#include "engine/scene/task.h"
#include "engine/storage/prefs.h"
#include "ui/localization/files/file_controller.h"
#include "ui/localization/files/localization_settings.h"
#include "ui/localization/translation/translator.h"

namespace sv {
namespace {

using Languages = std::vector<std::shared_ptr<const Language>>;

Languages ParseLanguages(const std::optional<std::vector<std::string>>& values) {
  Languages languages;
  for (const std::string& value : values.value_or(std::vector<std::string>())) {
    // Parsing runs without exceptions, so broken JSON comes back as a discarded value that is not
    // an object. A missing key reads as null, which is not a string, so both cases end in the
    // warning and the other records still load.
    auto record = nlohmann::json::parse(value, nullptr, false);
    if (record.is_object() && record["name"].is_string() && record["code"].is_string()) {
      languages.push_back(
          std::make_shared<Language>(record["name"].get<std::string>(), record["code"].get<std::string>()));
    } else {
      Log::Warning("[Localization] Skipping a language that is not a valid record: {}", value);
    }
  }
  return languages;
}

struct Module {
  static Module& Started();

  void StartUp();
  void RestoreSavedLanguage();
  std::shared_ptr<const Language> FindLanguageByName(std::string_view name) const;
  void SetLanguage(std::string_view name);
  void LoadAndSetLanguage(const std::shared_ptr<const Language>& language);
  void LearnTexts(std::string_view fileName);
  using Values = std::optional<std::vector<std::string>>;
  void LearnPairs(const Values& identifiers, const Values& texts);
  auto Load(std::string_view fileName) { return files.TryLoad(fileName, settings->remoteLocalizationKey); }

  std::shared_ptr<const LocalizationSettings> settings;
  FileController files;
  Languages languages;
  Translator translator;
  Event<> onLanguageChanged;
};

Module& Module::Started() {
  Module& module = Global<Module>();
  // StartUp assigns the settings before anything else, so calls that come back here while texts
  // load see a started module. A start that finds no languages is not repeated either.
  if (!module.settings) module.StartUp();
  return module;
}

void Module::StartUp() {
  settings = Content::Find<LocalizationSettings>(LocalizationSettings::SETTINGS_RESOURCE_PATH);
  if (!settings) settings = std::make_shared<LocalizationSettings>();

  languages = ParseLanguages(Load(FileController::LANGUAGES_FILE_NAME));
  // A loaded list without one valid record gives way to the list that came with the game.
  if (languages.empty()) languages = ParseLanguages(files.TryLoad(FileController::LANGUAGES_FILE_NAME));
  if (languages.empty()) return Log::Error("[Localization] There is no list of languages");

  // Pairs the identifier file with itself, so each identifier in it gets itself as source and
  // first text; a language learned later replaces the text and keeps the source.
  LearnTexts(FileController::IDENTIFIERS_FILE_NAME);
  RestoreSavedLanguage();
}

void Module::RestoreSavedLanguage() {
  const std::string_view deviceName = Device::languageName();
  // The device language counts when nothing is saved, and English when the list lacks that one.
  SetLanguage(Prefs::GetString(FileController::LANGUAGE_KEY, FindLanguageByName(deviceName) ? deviceName : "English"));
}

std::shared_ptr<const Language> Module::FindLanguageByName(std::string_view name) const {
  for (const auto& language : languages) {
    if (Contains(ToLower(language->name), ToLower(name))) return language;
  }
  return nullptr;
}

void Module::SetLanguage(std::string_view name) {
  const auto language = FindLanguageByName(name);
  if (!language) return;
  LoadAndSetLanguage(language);
  // Stores the full name that was found, not the fragment asked for: "engl" is saved as "English".
  Prefs::SetString(FileController::LANGUAGE_KEY, language->name);
}

void Module::LoadAndSetLanguage(const std::shared_ptr<const Language>& language) {
  if (language == translator.language) return;
  // Set before learning, because listeners run during LearnTexts and LocalizedText reads the
  // language there to choose its direction.
  translator.language = language;
  LearnTexts(language->name);
  onLanguageChanged.Raise();
}

void Module::LearnTexts(std::string_view fileName) {
  const auto identifiers = Load(FileController::IDENTIFIERS_FILE_NAME);
  const auto texts = Load(fileName);
  if (!identifiers || !texts) return Log::Warning("[Localization] Cannot load the texts of {}", fileName);
  if (texts->size() < identifiers->size()) Log::Warning("[Localization] {} lacks some texts", fileName);
  const auto builtInIdentifiers = files.TryLoad(FileController::IDENTIFIERS_FILE_NAME);
  const auto builtInTexts = files.TryLoad(fileName);
  // What a cached set lacks, the texts that came with the game give, or a damaged cache leaves identifiers on show.
  if (identifiers != builtInIdentifiers || texts != builtInTexts) LearnPairs(builtInIdentifiers, builtInTexts);
  LearnPairs(identifiers, texts);
}

void Module::LearnPairs(const Values& identifiers, const Values& texts) {
  if (!identifiers || !texts) return;
  // Position ties a text to its identifier: with 3 identifiers and 2 texts, the first two are
  // learned and the third keeps what it had.
  for (size_t i = 0; i < std::min(identifiers->size(), texts->size()); ++i) {
    translator.Learn((*identifiers)[i], (*texts)[i]);
  }
}

Translator& CurrentTranslator() { return Module::Started().translator; }

}  // namespace

void Localization::Initialize() { Module::Started(); }

const Languages& Localization::languages() { return Module::Started().languages; }

const Language& Localization::language() { return *CurrentTranslator().language; }

void Localization::SetLanguage(std::string_view languageName) { Module::Started().SetLanguage(languageName); }

Event<>& Localization::onLanguageChanged() { return Module::Started().onLanguageChanged; }

std::string Localization::GetTranslation(std::string_view identifier) {
  return CurrentTranslator().Translate(identifier);
}

std::string Localization::Unescape(std::string text) { return ReplaceAll(std::move(text), "\\%", "%"); }

std::string Localization::GetSource(std::string_view identifier) { return CurrentTranslator().GetSource(identifier); }

void Localization::SetVariable(const std::string& variable, std::string_view value) {
  CurrentTranslator().SetVariable(variable, value);
}

void Localization::StartListeningForChanges(std::string_view identifier, const Object* owner,
                                            const std::function<void(const std::string&)>& callback) {
  CurrentTranslator().StartListeningForChanges(identifier, owner, callback);
}

void Localization::StopListeningForChanges(std::string_view identifier, const Object* owner) {
  CurrentTranslator().StopListeningForChanges(identifier, owner);
}

void Localization::StartDebugMode(DebugMode mode) {
  Module& module = Module::Started();
  if (module.files.anyFileLoadedFromCache) return;
  // Goes around SetLanguage, which would search the list and overwrite the saved name that
  // StopDebugMode restores. The mode's name, such as LONGEST, serves as language name, code and
  // file name.
  module.LoadAndSetLanguage(std::make_shared<Language>(std::string(EnumName(mode))));
}

void Localization::StopDebugMode() { Module::Started().RestoreSavedLanguage(); }

void Localization::ClearCacheFolder() { FileController::ClearCacheFolder(); }

Task<void> Localization::UpdateTranslations() { co_return; }

}  // namespace sv
