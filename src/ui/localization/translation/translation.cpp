/*
 * Fills variables into a text and tells listeners when it may have changed. ChangeMeaning scans
 * the raw text for placeholders and subscribes to their variables; a change of text or variable
 * drops the cached result, which is rebuilt on the next read.
 */
#include "ui/localization/translation/translation.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "ui/localization/translation/variables_manager.h"

namespace sv {

Translation::Translation(std::string identifier, std::string source, VariablesManager& variables)
    : identifier(std::move(identifier)), source(std::move(source)), m_variablesManager(variables) {}

const std::string& Translation::meaning() {
  if (!m_cachedMeaning) m_cachedMeaning = RebuildMeaning();
  return *m_cachedMeaning;
}

void Translation::ChangeMeaning(std::string_view newMeaning) {
  // Old subscriptions must go first, or a variable the new text lacks would still trigger
  // rebuilds.
  for (Variable* variable : m_variables) variable->onChange.Unsubscribe(this);
  m_variables.clear();
  m_pseudoMeaning = newMeaning;
  AssignVariables();
  OnMeaningChanged();
}

void Translation::AddListener(const Object* owner, const Listener& listener) {
  m_onChange.Subscribe(owner, listener);
  listener(std::string(meaning()));
}

void Translation::AssignVariables() {
  std::string name;
  bool isInside = false;
  char previous = ' ';
  // In "Hi %NAME%, 5\% off" the first two percent signs open and close NAME, and the escaped one
  // is passed over.
  for (const char character : m_pseudoMeaning) {
    if (character != '%') {
      if (isInside) name += character;
    } else if (previous != '\\') {
      if (isInside) UseVariable(m_variablesManager.GetVariable(name));
      isInside = !isInside;
      name.clear();
    }
    previous = character;
  }
}

void Translation::UseVariable(Variable& variable) {
  // A repeated placeholder needs one subscription, since the rebuild replaces all its occurrences.
  if (std::ranges::count(m_variables, &variable) > 0) return;
  variable.onChange.Subscribe(this, &Translation::OnMeaningChanged);
  m_variables.push_back(&variable);
}

std::string Translation::RebuildMeaning() const {
  std::string text = m_pseudoMeaning;
  for (const Variable* variable : m_variables) text = ReplaceAll(std::move(text), variable->name, variable->value());
  return text;
}

void Translation::OnMeaningChanged() {
  m_cachedMeaning.reset();
  // A copy, because a listener may set a variable and so drop the cached text.
  if (m_onChange.hasListeners()) m_onChange.Raise(std::string(meaning()));
}

}  // namespace sv
