/*
 * Delivers each event to the sender of its own type and then, if it bubbles, to the senders of its
 * base types. Names and type hierarchies sit in global tables shared by every bus, while senders
 * and the queue belong to one bus. Sending queues the event and drains the queue, unless a drain
 * is already running further up the stack.
 */
#include "services/events/event_bus.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace sv {
namespace {

// Keyed by address, so an entry has to go before its event is destroyed; otherwise a later event
// at the same address would inherit the name.
struct EventNames {
  std::map<const IEvent*, std::string> names;
};

struct Hierarchies {
  std::map<const EventType*, std::vector<const EventType*>> lists;
};

void AddInterfaces(const EventType& type, std::vector<const EventType*>& list) {
  for (const EventType* base : type.bases) {
    // An interface reached by two paths is listed once, at its first place in this depth-first
    // walk.
    if (base->isInterface && std::find(list.begin(), list.end(), base) == list.end()) list.push_back(base);
    AddInterfaces(*base, list);
  }
}

}  // namespace

const EventType& IEvent::Type() {
  static const EventType type{"sv.IEvent", true, {}};
  return type;
}

void IEventExtensions::SetName(const IEvent& event, const std::string& name) {
  Global<EventNames>().names[&event] = name;
}

std::string IEventExtensions::GetName(const IEvent& event) {
  const auto& names = Global<EventNames>().names;
  const auto found = names.find(&event);
  // An unnamed event answers with its class name, so a listener waiting for exactly that name
  // hears unnamed sends too.
  return found == names.end() ? GetDefaultName(event) : found->second;
}

void IEventExtensions::RemoveName(const IEvent& event) { Global<EventNames>().names.erase(&event); }

std::string IEventExtensions::GetMetaDataName(const std::string& typeName, const std::string& eventName) {
  return IReadOnlyEventBus::IsBlank(eventName) ? typeName : typeName + " " + eventName;
}

bool IReadOnlyEventBus::IsBlank(const std::string& text) { return Trim(text).empty(); }

const std::vector<const EventType*>& EventBus::GetEventTypeHierarchy(const EventType& type) {
  auto& lists = Global<Hierarchies>().lists;
  if (const auto found = lists.find(&type); found != lists.end()) return found->second;
  std::vector<const EventType*> list;
  // Follows only the first base, which finds the whole class chain because classes are listed
  // before interfaces.
  for (const EventType* base = &type; !base->bases.empty() && !base->bases.front()->isInterface;) {
    base = base->bases.front();
    list.push_back(base);
  }
  std::vector<const EventType*> interfaces;
  AddInterfaces(type, interfaces);
  // IEvent turns up wherever a path ends, so it is taken out and put back last. With bases
  // RunEvent and IScoreEvent, both directly under IEvent, the result is RunEvent, IScoreEvent,
  // IEvent.
  std::erase(interfaces, &IEvent::Type());
  list.insert(list.end(), interfaces.begin(), interfaces.end());
  list.push_back(&IEvent::Type());
  return lists.emplace(&type, std::move(list)).first->second;
}

ASender& EventBus::SenderOf(const EventType& type, std::function<std::unique_ptr<ASender>()> make) {
  auto& sender = m_senders[&type];
  if (!sender) sender = make();
  return *sender;
}

ASender* EventBus::FindSender(const EventType& type) {
  const auto found = m_senders.find(&type);
  return found == m_senders.end() ? nullptr : found->second.get();
}

void EventBus::Send(EventPtr event) {
  if (event) SendInternal(std::move(event));
}

void EventBus::SendWithName(EventPtr event, const std::string& name) {
  if (!event || IsBlank(name)) return;
  IEventExtensions::SetName(*event, name);
  SendInternal(std::move(event));
}

void EventBus::SendInternal(EventPtr event) {
  m_eventQueue.push_back(std::move(event));
  // A send from inside a listener stops here, and the loop below, already running, picks the event
  // up.
  if (m_isSending) return;
  m_isSending = true;
  while (!m_eventQueue.empty()) {
    // Keeps the event alive through delivery, even if the sender has let go of it.
    const EventPtr next = std::move(m_eventQueue.front());
    m_eventQueue.pop_front();
    if (ASender* sender = FindSender(next->type())) sender->Send(*next);
    if (next->bubblesUp()) {
      for (const EventType* base : GetEventTypeHierarchy(next->type())) {
        if (ASender* sender = FindSender(*base)) sender->Send(*next);
      }
    }
    IEventExtensions::RemoveName(*next);
  }
  m_isSending = false;
}

}  // namespace sv
