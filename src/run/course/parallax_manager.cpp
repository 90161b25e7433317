/*
 * Keeps one theme backdrop in place as a child of its node, swapping it on request, and registers
 * itself globally at Start for others to find.
 */
#include "run/course/parallax_manager.h"

#include <algorithm>

#include "core/helpers/scene_instance.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(ParallaxManager);

ParallaxManager* ParallaxManager::Instance() { return Global<Ref<ParallaxManager>>().get(); }

void ParallaxManager::Describe(Fields& fields) { fields("parallaxes", parallaxes); }

void ParallaxManager::Validate() {
  if (parallaxes.empty()) throw std::runtime_error("every theme needs a backdrop");
}

void ParallaxManager::Start() { Global<Ref<ParallaxManager>>() = this; }

void ParallaxManager::InstantiateParallax(int theme) {
  if (currentParallax) Destroy(*currentParallax);
  if (parallaxes.empty()) return;
  // Themes 0 and 1 both give index 0. With eight backdrops, theme 9 gives index 8, which is past
  // the end and falls back to 7.
  int index = std::max(theme - 1, 0);
  if (index >= std::ssize(parallaxes)) {
    Log::Error("[ParallaxManager] No backdrop for theme {}", theme);
    index = static_cast<int>(parallaxes.size()) - 1;
  }
  currentParallax = Instantiate(*parallaxes[index], {.parent = &node()});
}

}  // namespace sv
