#include "engine/base/object.h"

#include <stdexcept>

namespace sv {
namespace {

uint32_t firstFreeSlot = 0;

}  // namespace

// Slot 0 stays empty for the default id. The table outlives every engine, so no id is ever handed out twice.
std::vector<Object::Slot> Object::slots(1);

Object::Object() {
  if (firstFreeSlot == 0) {
    firstFreeSlot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& slot = slots[firstFreeSlot];
  slot.object = this;
  identity = {firstFreeSlot, slot.generation};
  firstFreeSlot = slot.nextFree;
}

Object::~Object() {
  slots[identity.index] = {nullptr, identity.generation + 1, firstFreeSlot};
  firstFreeSlot = identity.index;
}

std::string Object::DebugName() const { return "a record"; }

void detail::ThrowEmptyRef() { throw std::logic_error("used a reference that is empty or whose target is destroyed"); }

}  // namespace sv
