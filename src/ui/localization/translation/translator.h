#pragma once

#include <map>
#include <memory>

#include "ui/localization/language.h"
#include "ui/localization/translation/translation.h"
#include "ui/localization/translation/variables_manager.h"

namespace sv {

/// Knows the text of each identifier in the current language. An identifier it has not learned stands for itself.
class Translator {
 public:
  Translator() : Translator("None", "None") {}
  Translator(const std::string& name, const std::string& code) : Translator(std::make_shared<Language>(name, code)) {}
  explicit Translator(std::shared_ptr<const Language> language) : language(std::move(language)) {}

  /// Learning an identifier again replaces its text and keeps its source and listeners.
  void Learn(std::string_view identifier, std::string_view source, std::string_view meaning);
  void Learn(std::string_view identifier, std::string_view meaning) { Learn(identifier, meaning, meaning); }
  void Forget(std::string_view identifier);
  void ForgetEverything();

  std::string Translate(std::string_view identifier);
  std::string GetSource(std::string_view identifier);
  void SetVariable(const std::string& name, std::string_view value);

  /// Null when it does not.
  Translation* KnowsIdentifier(std::string_view identifier);
  const std::vector<std::string>& knownIdentifiers();
  std::vector<std::string> GetAllTranslations();

  /// The listener hears the current text at once, then every change until it stops or its owner is destroyed.
  void StartListeningForChanges(std::string_view identifier, const Object* owner,
                                const Translation::Listener& listener);
  void StopListeningForChanges(std::string_view identifier, const Object* owner);

  std::shared_ptr<const Language> language;

 private:
  VariablesManager m_variablesManager;
  std::map<std::string, Translation, std::less<>> m_knowledge;
  std::optional<std::vector<std::string>> m_cachedKnownIdentifiers;
};

}  // namespace sv
