/*
 * Keeps the table of component classes and runs the routines that components start. Registration
 * fills two maps that lookups by name and by class read. A started routine is wrapped to report
 * its exceptions, then run by a strand whose handle the component keeps for stopping it.
 */
#include "engine/scene/component.h"

#include <map>
#include <typeindex>

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

struct Registry {
  std::map<std::string_view, ComponentType> byName;
  std::map<std::type_index, const ComponentType*> byClass;
};

// Built on first use, because registrations run during static initialization, whose order across
// source files is not fixed.
Registry& registry() {
  static Registry instance;
  return instance;
}

// `routine` is taken by value so that it lives in this coroutine's frame across suspensions.
Routine ReportFaults(Routine routine, Ref<Component> host) {
  try {
    co_await routine;
  } catch (const std::exception& error) {
    Faults::Report(host.get(), error.what());
  }
}

}  // namespace

bool detail::RegisterComponent(const ComponentType& type) {
  const auto [entry, isNew] = registry().byName.emplace(type.name, type);
  if (!isNew) throw std::logic_error(fmt::format("two components are called {}", type.name));
  // Points into `byName`, which is sound because a `std::map` never moves its entries.
  registry().byClass[*type.info] = &entry->second;
  return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = registry().byName.find(name);
  return found == registry().byName.end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
  const auto found = registry().byClass.find(type);
  if (found == registry().byClass.end()) throw std::logic_error(fmt::format("{} lacks its SV_COMPONENT", type.name()));
  return *found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> types;
  for (const auto& [name, type] : registry().byName) types.push_back(&type);
  return types;
}

std::string Component::DebugName() const {
  return owner ? fmt::format("{} ({})", owner->path(), type->name) : "a component";
}

void Component::SetEnabled(bool isEnabled) {
  if (isSwitchedOn == isEnabled) return;
  isSwitchedOn = isEnabled;
  // Before creation only the switch is recorded; the first `Reconcile` on an active node reads it.
  if (wasCreated) LifeCycle::Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner->activeInHierarchy() || wasDestroyed) {
    Log::Warning("[Component] {} is inactive and cannot start a routine", DebugName());
    return {};
  }
  Routine guarded = ReportFaults(std::move(routine), this);
  const Routine::Handle root = std::exchange(guarded.frame, nullptr);
  const auto strand = detail::Strand::Create(root, this);
  root.promise().strand = strand.get();
  // Finished routines are dropped here, so the list does not grow with each start.
  std::erase_if(routines, [](const RoutineHandle& started) { return !started.isRunning(); });
  // Listed before it first runs, so a `StopAllRoutines` from inside the routine reaches it too.
  routines.emplace_back(strand);
  strand->Resume();
  return RoutineHandle(strand);
}

void Component::StopAllRoutines() {
  // The list is emptied first, so the loop walks its own copy whatever happens to `routines`
  // meanwhile.
  for (const RoutineHandle& started : std::exchange(routines, {})) started.Stop();
}

}  // namespace sv
