/*
 * Binds five lists of calls to their pointer events, and makes the calls of a list in its order.
 */
#include "engine/ui/controls/event_trigger.h"

namespace sv {

SV_COMPONENT(EventTrigger);

void EventTrigger::Describe(Fields& fields) {
  fields("onDown", _onDown);
  fields("onUp", _onUp);
  fields("onClick", _onClick);
  fields("onEnter", _onEnter);
  fields("onExit", _onExit);
}

void EventTrigger::Run(const std::vector<Call>& calls) {
  for (const Call& call : calls) call.Invoke();
}

}  // namespace sv
