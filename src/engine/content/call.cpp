/*
 * Finds or runs a named action by letting the node and then its components describe themselves to
 * a Fields that looks for that one name. Reading a Call uses the lookup alone, so a misspelt
 * action is reported when the content loads and not when the call is invoked.
 */
#include "engine/content/call.h"

#include <fmt/core.h>

#include "engine/base/faults.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

bool OfferAction(Node& node, std::string_view action, bool run) {
  Fields fields;
  fields.wantedAction = action;
  fields.runsWantedAction = run;
  fields.Action("Activate", [&] { node.SetActive(true); });
  fields.Action("Deactivate", [&] { node.SetActive(false); });
  for (Component* component : node.GetComponents<Component>()) {
    Faults::Guard(component, [&] { component->Describe(fields); });
  }
  return fields.hasWantedAction;
}

}  // namespace

bool InvokeAction(Node& node, std::string_view action) { return OfferAction(node, action, true); }

bool HasAction(Node& node, std::string_view action) { return OfferAction(node, action, false); }

void Call::Invoke() const {
  if (target) InvokeAction(*target, action);
}

void FieldCodec<Call>::Read(Call& value, const Data& data, const FieldScope& scope) {
  // The last colon splits the text, so the node's part may itself contain colons: "^Panel:Close"
  // gives "^Panel" and "Close".
  const size_t colon = data.AsText().rfind(':');
  if (colon == data.text.npos) data.Fail("expected a node and an action, as in ^Panel:Close");
  value = {scope.Resolve(data.text.substr(0, colon), data), data.text.substr(colon + 1)};
  // Resolve throws when it finds no node, so the target can be dereferenced here.
  if (!HasAction(*value.target, value.action))
    data.Fail(fmt::format("nothing there has the action '{}'", value.action));
}

Data FieldCodec<Call>::Write(const Call& value) {
  return Data::Text(fmt::format("{}:{}", value.target ? value.target->path() : "", value.action));
}

}  // namespace sv
