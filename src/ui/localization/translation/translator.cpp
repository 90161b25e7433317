/*
 * Stores a Translation per identifier, all sharing one set of variables. Lookups fall back to the
 * identifier itself, while listening to an unknown one creates an entry. The list of identifiers
 * is cached and dropped when an entry is added or removed.
 */
#include "ui/localization/translation/translator.h"

namespace sv {

void Translator::Learn(std::string_view identifier, std::string_view source, std::string_view meaning) {
  Translation* translation = KnowsIdentifier(identifier);
  if (!translation) {
    const std::string key(identifier);
    // Built in place, because variables hold subscriptions to the address of a Translation and map
    // entries do not move. The source counts here alone; later calls change just the meaning.
    translation = &m_knowledge.try_emplace(key, key, std::string(source), m_variablesManager).first->second;
    m_cachedKnownIdentifiers.reset();
  }
  translation->ChangeMeaning(meaning);
}

void Translator::Forget(std::string_view identifier) {
  if (m_knowledge.erase(std::string(identifier)) > 0) m_cachedKnownIdentifiers.reset();
}

// Listeners vanish with their entries, but variables keep their values.
void Translator::ForgetEverything() {
  m_knowledge.clear();
  m_cachedKnownIdentifiers.reset();
}

std::string Translator::Translate(std::string_view identifier) {
  Translation* translation = KnowsIdentifier(identifier);
  return translation ? translation->meaning() : std::string(identifier);
}

std::string Translator::GetSource(std::string_view identifier) {
  const Translation* translation = KnowsIdentifier(identifier);
  return translation ? translation->source : std::string(identifier);
}

void Translator::SetVariable(const std::string& name, std::string_view value) {
  // Works before a text mentions the variable; the value then waits for it.
  m_variablesManager.GetVariable(name).SetValue(value);
}

Translation* Translator::KnowsIdentifier(std::string_view identifier) {
  const auto known = m_knowledge.find(identifier);
  return known == m_knowledge.end() ? nullptr : &known->second;
}

const std::vector<std::string>& Translator::knownIdentifiers() {
  // The returned reference lasts until the next new or forgotten identifier.
  if (!m_cachedKnownIdentifiers) {
    m_cachedKnownIdentifiers.emplace();
    for (const auto& [identifier, translation] : m_knowledge) m_cachedKnownIdentifiers->push_back(identifier);
  }
  return *m_cachedKnownIdentifiers;
}

std::vector<std::string> Translator::GetAllTranslations() {
  std::vector<std::string> texts;
  texts.reserve(m_knowledge.size());
  for (auto& [identifier, translation] : m_knowledge) texts.push_back(translation.meaning());
  return texts;
}

void Translator::StartListeningForChanges(std::string_view identifier, const Object* owner,
                                          const Translation::Listener& listener) {
  // Gives the listener an entry to attach to, which a later Learn refills without losing it.
  if (!KnowsIdentifier(identifier)) Learn(identifier, identifier);
  KnowsIdentifier(identifier)->AddListener(owner, listener);
}

void Translator::StopListeningForChanges(std::string_view identifier, const Object* owner) {
  if (Translation* translation = KnowsIdentifier(identifier)) translation->RemoveListener(owner);
}

}  // namespace sv
