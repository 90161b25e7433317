#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/roster.h"
#include "engine/scene/routine.h"

namespace sv {

class Collider;
class Component;
class Fields;
class Node;
class Transform;
struct Contact;

/// What the engine knows of a component class. `SV_COMPONENT(ClassName);` in the class's source file registers it.
struct ComponentType {
  static const ComponentType* Find(std::string_view name);
  /// Throws for a class that is not registered.
  static const ComponentType& Of(const std::type_info& type);
  /// By name.
  static std::vector<const ComponentType*> All();

  std::string_view name;
  const std::type_info* info;
  std::unique_ptr<Component> (*create)();
  int order;
  bool hasFixedUpdate;
  bool hasUpdate;
  bool hasLateUpdate;
  /// Whether it has any of the six contact callbacks, and one of the two that come every step.
  bool hearsContacts;
  bool hearsLastingContacts;
  /// Whether one of its kind has woken in this process.
  mutable bool hasWoken = false;
};

/// A behaviour on a node. Overrides of the callbacks are public. What a callback throws is counted as a fault.
class Component : public Object {
 public:
  /// A class hides this to have its callbacks run before (lower) or after (higher) those of other classes.
  /// Within one order, components wake in tree order and update in the order they were enabled.
  static constexpr int ORDER = 0;
  /// For the engine's own components, which are ready before the game's wake.
  static constexpr int ENGINE_ORDER = -1000;

  Component() = default;
  Component(const Component&) = delete;

  /// Lists the authored fields. An override calls its base's first.
  virtual void Describe(Fields&) {}
  /// Called on templates by the content check. Throw to stop the build.
  virtual void Validate() {}
  /// An animation has written to declared fields.
  virtual void OnFieldsChanged() {}

  /// Once, when the node is first active, even if this component is disabled. The whole tree is built by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first step or frame in which it is enabled.
  virtual void Start() {}
  /// Before each physics step.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` ran.
  virtual void OnDestroy() {}

  /// Something entered, is still in, or left a trigger; both sides hear of it, after the step.
  virtual void OnEntered(Collider& /*other*/) {}
  virtual void OnInside(Collider& /*other*/) {}
  virtual void OnExited(Collider& /*other*/) {}
  /// Two solid colliders began to touch, still touch, or parted.
  virtual void OnTouched(const Contact&) {}
  virtual void OnTouching(const Contact&) {}
  virtual void OnParted(const Contact&) {}

  /// The node or one above it has a new parent. Only while enabled and active, as is the next.
  virtual void OnReparented() {}
  virtual void OnLayerChanged() {}
  /// The node or one above it has moved, on a transform that a component watches (`Transform::Watch`). Called as the
  /// move is made, so it should do no more than take note.
  virtual void OnWatchedMove() {}

  Node& node() const { return *owner; }
  Transform& transform() const { return *ownerTransform; }
  const ComponentType& componentType() const { return *type; }
  std::string DebugName() const override;

  bool enabled() const { return isSwitchedOn; }
  void SetEnabled(bool isEnabled);
  /// True from `OnEnable` to `OnDisable`.
  bool isActiveAndEnabled() const { return isLive; }

  /// On an inactive node it starts nothing and logs a warning.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class LifeCycle;
  friend class Node;

  Node* owner = nullptr;
  Transform* ownerTransform = nullptr;
  const ComponentType* type = nullptr;
  std::vector<RoutineHandle> routines;
  RosterSeat startSeat, fixedUpdateSeat, updateSeat, lateUpdateSeat;
  bool isSwitchedOn = true;
  bool isLive = false;
  bool wasCreated = false;
  bool wasStarted = false;
  bool wasDestroyed = false;
};

namespace detail {

bool RegisterComponent(const ComponentType& type);

/// A callback that no class overrides is still a member of Component, and is never called.
template <class Owner, class... Arguments>
constexpr bool IsOverridden(void (Owner::*)(Arguments...)) {
  return !std::is_same_v<Owner, Component>;
}

template <class T>
bool RegisterComponent(std::string_view name) {
  const bool hearsLasting = IsOverridden(&T::OnInside) || IsOverridden(&T::OnTouching);
  const bool hearsAny = hearsLasting || IsOverridden(&T::OnEntered) || IsOverridden(&T::OnExited) ||
                        IsOverridden(&T::OnTouched) || IsOverridden(&T::OnParted);
  return RegisterComponent({name, &typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                            T::ORDER, IsOverridden(&T::FixedUpdate), IsOverridden(&T::Update),
                            IsOverridden(&T::LateUpdate), hearsAny, hearsLasting});
}

}  // namespace detail

#define SV_COMPONENT(Type) \
  [[maybe_unused]] static const bool IS_REGISTERED_##Type = ::sv::detail::RegisterComponent<Type>(#Type)

}  // namespace sv
