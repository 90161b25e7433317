#pragma once

#include <set>
#include <vector>

#include "core/update/updatable.h"
#include "engine/scene/component.h"

namespace sv {

/// One loop for the many small objects of a run, which the end of the run can stop all at once. It also hosts routines
/// for code that has no node of its own.
class GameUpdateController : public Component {
 public:
  /// Made on first use; it outlives scenes.
  static GameUpdateController& Instance();

  /// Starts nothing before the loop exists.
  static RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

  void AddToUpdater(IBaseUpdaterImpl* updater);
  void RemoveUpdater(IBaseUpdaterImpl* updater);
  /// Also happens whenever a scene is unloaded.
  void ClearAllUpdaters();

  void OnCreate() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct IdOrder {
    bool operator()(ObjectId a, ObjectId b) const;
  };

  /// The pointer is only good while the id names an object.
  template <class Interface>
  struct Entry {
    ObjectId id;
    Interface* updater;
  };

  void DrainRemoveQueue();

  std::vector<Entry<IUpdatable>> _updatables;
  std::vector<Entry<IFixedUpdatable>> _fixedUpdatables;
  std::vector<Entry<ILateUpdatable>> _lateUpdatables;
  std::set<ObjectId, IdOrder> _uniqueElements;
  std::set<ObjectId, IdOrder> _removeQueue;
};

}  // namespace sv
