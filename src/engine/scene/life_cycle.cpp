/*
 * Decides when component callbacks run. `Reconcile` compares what a component should be with its
 * flags, and `Enable` and `Disable` move it in and out of the shared `Schedules`, which the `Run`
 * methods walk by class order. Flags change before the callback they belong to, so a callback may
 * re-enter this code without being run twice. Destruction goes through the same path with
 * `isDying` or `wasDestroyed` set.
 */
#include "engine/scene/life_cycle.h"

#include <map>

#include "engine/base/faults.h"
#include "engine/base/global.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

/// The components that want one callback, by their class's order.
using Schedule = std::map<int, Roster<Component>>;

struct Schedules {
  Schedule start, fixedUpdate, update, lateUpdate;
};

void Invoke(Component& component, void (Component::*callback)()) {
  Faults::Guard(&component, [&] { (component.*callback)(); });
}

template <class Visit>
void Walk(Schedule& schedule, Visit visit) {
  for (auto& [order, roster] : schedule) roster.ForEach(visit);
}

}  // namespace

void LifeCycle::Reconcile(Node& node) {
  Node* const one[] = {&node};
  Reconcile(one);
}

void LifeCycle::Reconcile(std::span<Node* const> nodes) {
  // Every flag is right before any callback runs, and each component is judged again at its turn, so a callback may
  // switch whatever it likes.
  std::vector<Component*> affected;
  for (Node* node : nodes) UpdateActiveFlags(*node, affected);
  // With orders -1000 and 0, waking sorts -1000 first; disabling sorts by 1000 and 0, so the class
  // of order 0 goes first. The stable sort keeps tree order among equals.
  std::ranges::stable_sort(affected, {}, [](const Component* component) {
    // What wakes first is disabled last.
    return component->owner->isActive ? component->type->order : -component->type->order;
  });
  // Routines of the whole sleeping part stop before the first `OnDisable` runs.
  for (Component* component : affected) {
    if (!component->owner->isActive) component->StopAllRoutines();
  }
  for (Component* component : affected) Reconcile(*component);
}

void LifeCycle::UpdateActiveFlags(Node& node, std::vector<Component*>& affected) {
  // A node without a holder is inactive, which keeps templates and detached trees asleep.
  const bool isActive = node.isSwitchedOn && !node.isDying && node.holder && node.holder->isActive;
  // An unchanged node ends the descent, since nodes below depend on those above only through this
  // flag.
  if (std::exchange(node.isActive, isActive) == isActive) return;
  for (const auto& component : node.ownComponents) affected.push_back(component.get());
  for (Node* child : node.childNodes) UpdateActiveFlags(*child, affected);
}

void LifeCycle::Reconcile(Component& component) {
  if (component.owner->isActive && !component.wasCreated && !component.wasDestroyed) {
    // Set before the call, so a nested `Reconcile` does not create it twice.
    component.wasCreated = component.type->hasWoken = true;
    Invoke(component, &Component::OnCreate);
  }
  // Worked out after `OnCreate`, which may have switched the component off or destroyed it.
  const bool shouldLive = component.owner->isActive && component.isSwitchedOn && !component.wasDestroyed;
  if (std::exchange(component.isLive, shouldLive) == shouldLive) return;
  shouldLive ? Enable(component) : Disable(component);
}

void LifeCycle::Enable(Component& component) {
  Schedules& schedules = Global<Schedules>();
  const ComponentType& type = *component.type;
  // A component disabled before its `Start` lost this seat and queues again here; one that has
  // started never does.
  if (!component.wasStarted) schedules.start[type.order].Add(component, component.startSeat);
  if (type.hasFixedUpdate) schedules.fixedUpdate[type.order].Add(component, component.fixedUpdateSeat);
  if (type.hasUpdate) schedules.update[type.order].Add(component, component.updateSeat);
  if (type.hasLateUpdate) schedules.lateUpdate[type.order].Add(component, component.lateUpdateSeat);
  // Comes after the seats are taken, so an `OnEnable` that disables its own component gives them
  // all up again.
  Invoke(component, &Component::OnEnable);
}

void LifeCycle::Disable(Component& component) {
  Schedules& schedules = Global<Schedules>();
  const auto leave = [&](Schedule& schedule, RosterSeat& seat) {
    // A seat may be free: the class lacks that callback, or `RunStarts` has already given up the
    // start seat.
    if (seat.isTaken()) schedule[component.type->order].Remove(seat);
  };
  leave(schedules.start, component.startSeat);
  leave(schedules.fixedUpdate, component.fixedUpdateSeat);
  leave(schedules.update, component.updateSeat);
  leave(schedules.lateUpdate, component.lateUpdateSeat);
  Invoke(component, &Component::OnDisable);
}

void LifeCycle::RunStarts() {
  Schedule& schedule = Global<Schedules>().start;
  // What a `Start` enables is started in the same pass.
  for (bool hasStartedAny = true; std::exchange(hasStartedAny, false);) {
    // If a `Start` of order 0 enables something of order -5, this walk is already past it, so
    // another pass follows. The loop ends after a pass that starts nothing.
    Walk(schedule, [&](Component& component) {
      // The seat goes before the call, so a component is started once even if its `Start` throws.
      schedule[component.type->order].Remove(component.startSeat);
      component.wasStarted = hasStartedAny = true;
      Invoke(component, &Component::Start);
    });
  }
}

void LifeCycle::RunFixedUpdates() {
  RunStarts();
  Walk(Global<Schedules>().fixedUpdate, [](Component& component) {
    // Something enabled during this walk may be reached before its `Start`; it waits for a later
    // run.
    if (component.wasStarted) Invoke(component, &Component::FixedUpdate);
  });
}

void LifeCycle::RunUpdates() {
  RunStarts();
  Walk(Global<Schedules>().update, [](Component& component) {
    if (component.wasStarted) Invoke(component, &Component::Update);
  });
}

void LifeCycle::RunLateUpdates() {
  RunStarts();
  Walk(Global<Schedules>().lateUpdate, [](Component& component) {
    if (component.wasStarted) Invoke(component, &Component::LateUpdate);
  });
}

void LifeCycle::DestroyNow(std::span<Node* const> nodes) {
  // Marking all the trees first makes `UpdateActiveFlags` turn them off in a single `Reconcile`.
  for (Node* node : nodes) node->isDying = true;
  Reconcile(nodes);
  // A last callback may move something into a dying tree, which must hear of its end too.
  for (bool hasRetiredAny = true; std::exchange(hasRetiredAny, false);) {
    for (const Node* node : nodes) {
      for (Component* component : node->GetComponentsInChildren<Component>(Include::Inactive)) {
        // `Retire` returns false for a component already retired, so the loop ends once a pass
        // finds nothing new.
        hasRetiredAny |= Retire(*component);
      }
    }
  }
  // One of them may lie below another, so all leave their parents before any is freed.
  std::vector<std::unique_ptr<Node>> freed;
  // Detaching takes a node out of its parent's list; otherwise the parent's destructor would
  // delete it a second time.
  for (Node* node : nodes) freed.push_back(node->Detach());
}

void LifeCycle::DestroyNow(Component& component) {
  Retire(component);
  component.owner->DeleteComponent(component);
}

bool LifeCycle::Retire(Component& component) {
  // Setting the flag first makes a nested call return at once, stops `StartRoutine` from accepting
  // more, and makes the `Reconcile` below disable the component.
  if (std::exchange(component.wasDestroyed, true)) return false;
  component.StopAllRoutines();
  Reconcile(component);
  if (component.wasCreated) Invoke(component, &Component::OnDestroy);
  return true;
}

}  // namespace sv
