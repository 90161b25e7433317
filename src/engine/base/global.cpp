#include "engine/base/global.h"

#include <vector>

namespace sv::detail {
namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void AtShutdown(void (*destroy)()) { destroyers.push_back(destroy); }

void DestroyGlobals() {
  // A destructor may bring another global back to life, so the list can grow on the way.
  while (!destroyers.empty()) {
    auto* destroy = destroyers.back();
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace sv::detail
