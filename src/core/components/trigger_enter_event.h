#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/content/call.h"

namespace sv {

class Collider;

/// A field for what happens when something is hit, authored as `{calls: ["^Sparks:Play"]}`. Code that needs the
/// collider subscribes to `raised`.
struct TriggerEnterEvent {
  void Describe(Fields& fields) { fields("calls", calls); }

  void Invoke(Collider& other) const {
    for (const Call& call : calls) call.Invoke();
    raised.Raise(other);
  }

  std::vector<Call> calls;
  Event<Collider&> raised;
};

}  // namespace sv
