#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace sv {

/// Names an object for as long as it lives, and nothing afterwards. The default names nothing.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point at and that can own a subscription: nodes, components, and records that listen.
/// A copy is another object, with an identity of its own.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId objectId() const { return identity; }
  /// How a log line names this object.
  virtual std::string DebugName() const;

  static Object* Find(ObjectId id) {
    // Every ObjectId starts at 0, which the analyzer loses sight of in a coroutine's frame and behind a dynamic_cast.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
    uint32_t nextFree = 0;
  };

  static std::vector<Slot> slots;

  ObjectId identity;
};

namespace detail {

[[noreturn]] void ThrowEmptyRef();

/// The part of a `Ref` that does not depend on its type.
struct RefBase {
  ObjectId id;
};

}  // namespace detail

/// The only way to keep a node or component. It reads empty once its target is destroyed, and dereferencing an empty
/// one throws. `T` may be forward-declared, or an interface that components implement.
template <class T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase{IdOf(target)} {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_base_of_v<T, Derived>)
  Ref(const Ref<Derived>& other) : RefBase{other.id} {}

  T* get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(Object::Find(id));
    } else {
      return dynamic_cast<T*>(Object::Find(id));
    }
  }
  T& operator*() const {
    T* target = get();
    if (!target) detail::ThrowEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Object::Find(id) != nullptr; }

  /// All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return Object::Find(a.id) == Object::Find(b.id); }

 private:
  static ObjectId IdOf(T* target) {
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);
    }
    return object ? object->objectId() : ObjectId{};
  }
};

}  // namespace sv
