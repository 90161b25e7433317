/*
 * Calls the update callbacks of registered objects from one persistent component, in the order
 * they were added. AddToUpdater enters an object in a list for each interface it implements.
 * RemoveUpdater only queues its id, and the next FixedUpdate drops it, so Update and LateUpdate
 * may still call it until then.
 */
#include "core/update/game_update_controller.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(GameUpdateController);

namespace {

constexpr size_t INITIAL_CAPACITY = 50;

Ref<GameUpdateController>& loop() { return Global<Ref<GameUpdateController>>(); }

// An updater that is no Object makes the cast throw std::bad_cast.
ObjectId IdOf(IBaseUpdaterImpl& updater) { return dynamic_cast<Object&>(updater).objectId(); }

/// A call may add to the list or clear it. What is added waits for the next pass.
template <class List, class Interface>
void RunPass(const List& list, void (Interface::*callback)()) {
  for (size_t i = 0, count = list.size(); i < count && i < list.size(); ++i) {
    // A copy, because a callback that adds an updater can move the list's storage.
    const auto entry = list[i];
    if (const Object* object = Object::Find(entry.id)) Faults::Guard(object, [&] { (entry.updater->*callback)(); });
  }
}

}  // namespace

void AddToUpdater(IBaseUpdaterImpl* updater) { GameUpdateController::Instance().AddToUpdater(updater); }

// Does not create the loop merely to remove something from it.
void RemoveUpdater(IBaseUpdaterImpl* updater) {
  if (loop()) loop()->RemoveUpdater(updater);
}

// Compares the index, then the generation: (3,1) comes before (3,2), and both before (4,0), so ids
// that share an index stay distinct.
bool GameUpdateController::IdOrder::operator()(ObjectId a, ObjectId b) const {
  return std::pair(a.index, a.generation) < std::pair(b.index, b.generation);
}

GameUpdateController& GameUpdateController::Instance() {
  // OnCreate has to set the global reference while the component is being added, as the next line
  // relies on it.
  if (!loop()) CreateNode("GameUpdaterController").AddComponent<GameUpdateController>();
  return *loop();
}

RoutineHandle GameUpdateController::StartRoutine(Routine routine) {
  // The qualified name reaches the inherited method; without it this function would call itself.
  return loop() ? loop()->Component::StartRoutine(std::move(routine)) : RoutineHandle();
}

void GameUpdateController::OnCreate() {
  loop() = this;
  Scenes::MakePersistent(node());
  _updatables.reserve(INITIAL_CAPACITY);
  _fixedUpdatables.reserve(INITIAL_CAPACITY);
  _lateUpdatables.reserve(INITIAL_CAPACITY);
}

void GameUpdateController::OnEnable() { Scenes::unloaded().Subscribe(this, &GameUpdateController::ClearAllUpdaters); }

void GameUpdateController::OnDisable() { Scenes::unloaded().Unsubscribe(this); }

void GameUpdateController::AddToUpdater(IBaseUpdaterImpl* updater) {
  if (!updater) return;
  const ObjectId id = IdOf(*updater);
  // Adding cancels a waiting removal. This comes before the duplicate test, because an object
  // removed and added again is still listed as known, and the next drain would otherwise drop it.
  _removeQueue.erase(id);
  if (!_uniqueElements.insert(id).second) return;
  if (auto* each = dynamic_cast<IUpdatable*>(updater)) _updatables.push_back({id, each});
  if (auto* fixed = dynamic_cast<IFixedUpdatable*>(updater)) _fixedUpdatables.push_back({id, fixed});
  if (auto* late = dynamic_cast<ILateUpdatable*>(updater)) _lateUpdatables.push_back({id, late});
}

void GameUpdateController::RemoveUpdater(IBaseUpdaterImpl* updater) {
  if (updater) _removeQueue.insert(IdOf(*updater));
}

void GameUpdateController::ClearAllUpdaters() {
  _updatables.clear();
  _fixedUpdatables.clear();
  _lateUpdatables.clear();
  // Has to be emptied with the lists, or objects added again would pass for duplicates and get no
  // calls.
  _uniqueElements.clear();
}

void GameUpdateController::FixedUpdate() {
  // Entries leave before the pass begins, since erasing during it would shift those still to be
  // called.
  if (!_removeQueue.empty()) DrainRemoveQueue();
  RunPass(_fixedUpdatables, &IFixedUpdatable::OnFixedUpdate);
}

void GameUpdateController::Update() { RunPass(_updatables, &IUpdatable::OnUpdate); }

void GameUpdateController::LateUpdate() { RunPass(_lateUpdatables, &ILateUpdatable::OnLateUpdate); }

void GameUpdateController::DrainRemoveQueue() {
  const auto isLeaving = [this](const auto& entry) { return _removeQueue.contains(entry.id); };
  std::erase_if(_updatables, isLeaving);
  std::erase_if(_fixedUpdatables, isLeaving);
  std::erase_if(_lateUpdatables, isLeaving);
  // Forgetting the ids lets the same objects register again later.
  for (const ObjectId id : _removeQueue) _uniqueElements.erase(id);
  _removeQueue.clear();
}

}  // namespace sv
