#pragma once

#include <string>
#include <vector>

#include "engine/content/call.h"
#include "engine/scene/component.h"

namespace sv {

/// Raises its calls when the boulder, or an object with one of its tags, enters or touches it: the way a level hangs
/// its own reactions on a place.
class TriggerEvent : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEntered(Collider& other) override { Check(other); }
  void OnTouched(const Contact& contact) override;

  std::vector<Call> onEnter;
  /// Once for each entry that matches, in order.
  std::vector<std::string> tags;
  /// Only the boulder counts, whatever the tags say.
  bool boulderOnly = false;

 private:
  void Check(const Collider& other);
  void Raise();
};

}  // namespace sv
