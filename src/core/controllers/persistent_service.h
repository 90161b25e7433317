#pragma once

#include "engine/base/global.h"
#include "engine/scene/scenes.h"

namespace sv {

/// A service that is authored in a scene, on a node of its own, and then outlives it. The first one stays; the copy
/// that a later load brings is destroyed before it is enabled.
template <class T>
class PersistentService : public Component {
 public:
  /// Ready before the controllers' pass. A service that reads the save when created must hide this with 0, as that
  /// pass may wipe the save.
  static constexpr int ORDER = -200;

  /// Null until one has been created.
  static T* instance() { return Global<Ref<T>>().get(); }

  void OnCreate() final {
    if (instance()) {
      node().SetActive(false);
      return Destroy(node());
    }
    Global<Ref<T>>() = static_cast<T*>(this);
    Scenes::MakePersistent(node());
    OnServiceCreated();
  }

 protected:
  /// In place of `OnCreate`, for the one that stays.
  virtual void OnServiceCreated() {}
};

}  // namespace sv
