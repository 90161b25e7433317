#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Made by the force-end button, it outlives the reload that follows. Once the new scene is there, it has the events
/// controller read the event again, which the server now reports as over; when the ended event's rank is in, it lets
/// events run again and goes. Without an events controller it stays idle, and the force-end key stays until the
/// button next starts.
class EventEnder : public Component {
 public:
  void OnCreate() override;

 private:
  void OnSceneLoaded();
  void OnEventUnclaimedAdded();
};

}  // namespace sv
