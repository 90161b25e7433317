#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace sv {

class Variable;
class VariablesManager;

/// The text of one identifier, kept up to date with the variables it mentions.
class Translation : public Object {
 public:
  using Listener = std::function<void(const std::string&)>;

  Translation(std::string identifier, std::string source, VariablesManager& variables);

  /// With its placeholders filled in; "\%" is still escaped.
  const std::string& meaning();
  void ChangeMeaning(std::string_view newMeaning);

  /// The listener hears the current text at once, then every change.
  void AddListener(const Object* owner, const Listener& listener);
  void RemoveListener(const Object* owner) { m_onChange.Unsubscribe(owner); }

  const std::string identifier;
  /// The text it was first learned with.
  const std::string source;

 private:
  void AssignVariables();
  void UseVariable(Variable& variable);
  std::string RebuildMeaning() const;
  void OnMeaningChanged();

  VariablesManager& m_variablesManager;
  /// In order of first use.
  std::vector<Variable*> m_variables;
  std::string m_pseudoMeaning;
  std::optional<std::string> m_cachedMeaning;
  Event<const std::string&> m_onChange;
};

}  // namespace sv
