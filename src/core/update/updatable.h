#pragma once

namespace sv {

/// The calls of the central update loop. A component implements any of them, and calls `AddToUpdater(this)` when it
/// is enabled and `RemoveUpdater(this)` when it is disabled.
class IBaseUpdaterImpl {
 public:
  virtual ~IBaseUpdaterImpl() = default;
};

class IUpdatable : public virtual IBaseUpdaterImpl {
 public:
  virtual void OnUpdate() = 0;
};

class IFixedUpdatable : public virtual IBaseUpdaterImpl {
 public:
  virtual void OnFixedUpdate() = 0;
};

class ILateUpdatable : public virtual IBaseUpdaterImpl {
 public:
  virtual void OnLateUpdate() = 0;
};

/// The updater must also be an `Object`. Adding it twice changes nothing, but cancels a removal that is still waiting.
void AddToUpdater(IBaseUpdaterImpl* updater);
/// Takes effect with the next physics step: until then the calls go on.
void RemoveUpdater(IBaseUpdaterImpl* updater);

}  // namespace sv
