#pragma once

namespace sv {

namespace detail {
void AtShutdown(void (*destroy)());
void DestroyGlobals();
}  // namespace detail

/// The one `T` of this launch: made on first use, destroyed with the engine in reverse order of creation.
/// State kept here rather than in a `static` lets a test relaunch the game within one process.
template <class T>
T& Global() {
  static T* instance = nullptr;
  if (!instance) [[unlikely]] {
    instance = new T();
    detail::AtShutdown([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace sv
