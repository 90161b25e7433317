#pragma once

#include "engine/base/global.h"
#include "engine/scene/scenes.h"

namespace sv {

/// A controller of the gameplay scene. It lives in content/Game/Controllers.yaml.
class BaseController : public Component {
 public:
  /// Higher goes first; equals keep their order in the tree.
  virtual int priority() const { return 0; }
  /// Called once a scene load by `ControllersInitializer`, before the `OnCreate` of this and of most other components.
  virtual void Initialize() = 0;
};

/// A controller that anyone can reach: `class CoinsController : public GenericBaseController<CoinsController>`.
template <class T>
class GenericBaseController : public BaseController {
 public:
  /// Null in a scene that has none.
  static T* instance() {
    Ref<T>& cached = Global<Ref<T>>();
    if (!cached) cached = Scenes::Find<T>();
    return cached.get();
  }
};

}  // namespace sv
