#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/faults.h"

namespace sv {

/// Tells its listeners that something happened, in the order they subscribed.
///
/// It is raised over a snapshot, so listeners may subscribe, unsubscribe, raise it again or destroy it. A subscription
/// ends with its owner. What a listener throws is a fault and does not stop the others.
template <class... Args>
class Event {
 public:
  Event() = default;
  /// Listeners belong to one object: they do not follow its copies.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing

  /// Subscribing twice is heard twice.
  void Subscribe(const Object* owner, std::function<void(Args...)> callback) {
    auto next = CopyWithout(nullptr);
    next->push_back({owner->objectId(), std::make_shared<std::function<void(Args...)>>(std::move(callback))});
    listeners = std::move(next);
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner* owner, Method method) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Ends all of the owner's subscriptions to this event.
  void Unsubscribe(const Object* owner) {
    if (listeners) listeners = CopyWithout(owner);
  }

  void Clear() { listeners.reset(); }
  /// May still count one whose owner has been destroyed.
  bool hasListeners() const { return listeners && !listeners->empty(); }

  void Raise(Args... args) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (const Object* owner = Object::Find(listener.owner)) {
        Faults::Guard(owner, [&] { (*listener.callback)(args...); });
      }
    }
  }

 private:
  struct Listener {
    ObjectId owner;
    std::shared_ptr<std::function<void(Args...)>> callback;
  };

  std::shared_ptr<std::vector<Listener>> CopyWithout(const Object* leaver) const {
    auto copy = std::make_shared<std::vector<Listener>>();
    if (!listeners) return copy;
    for (const Listener& listener : *listeners) {
      const Object* owner = Object::Find(listener.owner);
      if (owner && owner != leaver) copy->push_back(listener);
    }
    return copy;
  }

  std::shared_ptr<const std::vector<Listener>> listeners;
};

}  // namespace sv
