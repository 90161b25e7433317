#pragma once

#include "engine/base/global.h"
#include "engine/scene/scenes.h"

namespace sv {

/// The scene's one `T`, active or not; null when it has none. It is searched for until it is found, and then kept.
template <class T>
T* SceneInstance() {
  Ref<T>& cached = Global<Ref<T>>();
  if (!cached) cached = Scenes::Find<T>(Include::Inactive);
  return cached.get();
}

}  // namespace sv
