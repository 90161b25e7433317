#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sv {

/// What the bus knows of an event class: its full name and its direct bases, classes before interfaces.
struct EventType {
  std::string fullName;
  bool isInterface = false;
  std::vector<const EventType*> bases;
};

/// Every event class derives from it, and names its type with `SV_EVENT_TYPE`.
class IEvent {
 public:
  static constexpr bool BUBBLING_ENABLED_BY_DEFAULT = false;
  static const EventType& Type();

  virtual ~IEvent() = default;
  /// Whether, after its own class's listeners, those of its base event types hear it too.
  virtual bool bubblesUp() const { return BUBBLING_ENABLED_BY_DEFAULT; }
  virtual const EventType& type() const { return Type(); }
};

/// In an event class: `SV_EVENT_TYPE("game.RunEnded", RunEvent::Type(), IScoreEvent::Type())`. An interface of
/// events passes `true` first to `EventType` itself instead.
#define SV_EVENT_TYPE(fullName, ...)                                   \
  static const ::sv::EventType& Type() {                               \
    static const ::sv::EventType type{fullName, false, {__VA_ARGS__}}; \
    return type;                                                       \
  }                                                                    \
  const ::sv::EventType& type() const override { return Type(); }

using EventPtr = std::shared_ptr<const IEvent>;

template <class T>
class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void OnEventSent(const T& event) = 0;
};

/// A callback that can be removed again: equal to another of the same function on the same target.
template <class T>
struct EventCallback {
  static EventCallback Of(void (*function)(const T&)) {
    return {nullptr, Key(function), [function](const T& event) { function(event); }};
  }
  template <class Owner>
  static EventCallback Of(Owner* owner, void (Owner::*method)(const T&)) {
    return {owner, Key(method), [owner, method](const T& event) { (owner->*method)(event); }};
  }
  bool operator==(const EventCallback& other) const { return target == other.target && function == other.function; }
  explicit operator bool() const { return static_cast<bool>(call); }

  const void* target = nullptr;
  std::string function;
  std::function<void(const T&)> call;

 private:
  template <class F>
  static std::string Key(F pointer) {
    std::string bytes(sizeof(pointer), '\0');
    std::memcpy(bytes.data(), &pointer, sizeof(pointer));
    return bytes;
  }
};

/// Names given to events as they are sent, for as long as their delivery lasts.
struct IEventExtensions {
  static std::string GetDefaultName(const IEvent& event) { return event.type().fullName; }
  static void SetName(const IEvent& event, const std::string& name);
  /// The name it was sent with, or its class's full name.
  static std::string GetName(const IEvent& event);
  static void RemoveName(const IEvent& event);
  /// `typeName`, and the event's name after a space unless that is blank.
  static std::string GetMetaDataName(const std::string& typeName, const std::string& eventName);
};

/// Delivers the events of one class.
class ASender {
 public:
  virtual ~ASender() = default;
  virtual void Send(const IEvent& event) = 0;
};

/// The listeners of class `T`, each once, in the order they came. A listener's failure is dropped, and the others
/// still hear the event.
template <class T>
class Sender : public ASender {
 public:
  Sender() { m_listeners.reserve(100); }

  void AddListener(const std::shared_ptr<IEventListener<T>>& listener) { Add({listener, {}, {}}); }
  void AddListener(EventCallback<T> callback) { Add({nullptr, std::move(callback), {}}); }
  void AddListenerToName(const std::shared_ptr<IEventListener<T>>& listener, const std::string& name) {
    Add({listener, {}, name});
  }
  void AddListenerToName(EventCallback<T> callback, const std::string& name) {
    Add({nullptr, std::move(callback), name});
  }
  void RemoveListener(const std::shared_ptr<IEventListener<T>>& listener) { Remove({listener, {}, {}}); }
  void RemoveListener(EventCallback<T> callback) { Remove({nullptr, std::move(callback), {}}); }
  void RemoveListenerFromName(const std::shared_ptr<IEventListener<T>>& listener, const std::string& name) {
    Remove({listener, {}, name});
  }
  void RemoveListenerFromName(EventCallback<T> callback, const std::string& name) {
    Remove({nullptr, std::move(callback), name});
  }

  void Send(const IEvent& event) override {
    // A listener may subscribe or unsubscribe while it hears the event: the rest of this delivery goes as it began.
    const auto listeners = m_listeners;
    for (const Entry& entry : listeners) {
      try {
        const T& typed = dynamic_cast<const T&>(event);
        if (!entry.eventName.empty() && IEventExtensions::GetName(event) != entry.eventName) continue;
        if (entry.listener) {
          entry.listener->OnEventSent(typed);
        } else if (entry.callback) {
          entry.callback.call(typed);
        }
      } catch (...) {
        // Dropped by design: one listener's failure is no concern of the sender's.
      }
    }
  }

 private:
  /// A listener object, a callback, either with a name to wait for.
  struct Entry {
    std::shared_ptr<IEventListener<T>> listener;
    EventCallback<T> callback;
    std::string eventName;
    bool operator==(const Entry& other) const {
      return listener == other.listener && callback == other.callback && eventName == other.eventName;
    }
  };

  void Add(Entry entry) {
    for (const Entry& present : m_listeners) {
      if (present == entry) return;
    }
    m_listeners.push_back(std::move(entry));
  }
  void Remove(const Entry& entry) { std::erase(m_listeners, entry); }

  std::vector<Entry> m_listeners;
};

class IReadOnlyEventBus {
 public:
  virtual ~IReadOnlyEventBus() = default;
  /// The sender of an event class, made on first use and kept.
  virtual ASender& SenderOf(const EventType& type, std::function<std::unique_ptr<ASender>()> make) = 0;
  virtual ASender* FindSender(const EventType& type) = 0;

  // Null listeners and blank names are ignored.
  template <class T>
  void AddListener(const std::shared_ptr<IEventListener<T>>& listener) {
    if (listener) SenderFor<T>().AddListener(listener);
  }
  template <class T>
  void AddListener(EventCallback<T> callback) {
    if (callback) SenderFor<T>().AddListener(std::move(callback));
  }
  template <class T>
  void AddListenerToName(const std::shared_ptr<IEventListener<T>>& listener, const std::string& name) {
    if (listener && !IsBlank(name)) SenderFor<T>().AddListenerToName(listener, name);
  }
  template <class T>
  void AddListenerToName(EventCallback<T> callback, const std::string& name) {
    if (callback && !IsBlank(name)) SenderFor<T>().AddListenerToName(std::move(callback), name);
  }
  template <class T>
  void RemoveListener(const std::shared_ptr<IEventListener<T>>& listener) {
    if (auto* sender = listener ? Existing<T>() : nullptr) sender->RemoveListener(listener);
  }
  template <class T>
  void RemoveListener(EventCallback<T> callback) {
    if (auto* sender = callback ? Existing<T>() : nullptr) sender->RemoveListener(std::move(callback));
  }
  template <class T>
  void RemoveListenerFromName(const std::shared_ptr<IEventListener<T>>& listener, const std::string& name) {
    if (auto* sender = listener && !IsBlank(name) ? Existing<T>() : nullptr) {
      sender->RemoveListenerFromName(listener, name);
    }
  }
  template <class T>
  void RemoveListenerFromName(EventCallback<T> callback, const std::string& name) {
    if (auto* sender = callback && !IsBlank(name) ? Existing<T>() : nullptr) {
      sender->RemoveListenerFromName(std::move(callback), name);
    }
  }

  static bool IsBlank(const std::string& text);

 private:
  template <class T>
  Sender<T>& SenderFor() {
    return static_cast<Sender<T>&>(SenderOf(T::Type(), [] { return std::make_unique<Sender<T>>(); }));
  }
  template <class T>
  Sender<T>* Existing() {
    return static_cast<Sender<T>*>(FindSender(T::Type()));
  }
};

class IEventBus : public IReadOnlyEventBus {
 public:
  /// Nothing is delivered for a null event or a blank name.
  virtual void SendWithName(EventPtr event, const std::string& name) = 0;
  virtual void Send(EventPtr event) = 0;
};

/// Publish and subscribe by event class, in one queue: an event and its bubbling are delivered whole before the next,
/// so one sent from a listener waits its turn. Main thread only.
class EventBus : public IEventBus {
 public:
  void SendWithName(EventPtr event, const std::string& name) override;
  void Send(EventPtr event) override;
  ASender& SenderOf(const EventType& type, std::function<std::unique_ptr<ASender>()> make) override;
  ASender* FindSender(const EventType& type) override;

  /// The base event classes, nearest first, then the event interfaces, `IEvent` last. Computed once per class.
  static const std::vector<const EventType*>& GetEventTypeHierarchy(const EventType& type);

 private:
  void SendInternal(EventPtr event);

  // Looked up, never walked, so the addresses decide no order.
  std::map<const EventType*, std::unique_ptr<ASender>> m_senders;
  std::deque<EventPtr> m_eventQueue;
  bool m_isSending = false;
};

}  // namespace sv
