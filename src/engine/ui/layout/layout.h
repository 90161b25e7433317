#pragma once

#include "engine/ui/widget.h"

namespace sv {

/// A component that sizes its node or places its children. Once a frame, just before drawing, all widths are settled
/// and then all heights: first measured from the leaves up, then arranged from the top down.
class Layout : public Widget {
 public:
  /// Settles a node and all that is active below it inside the call, for code that reads the outcome at once.
  static void RebuildNow(Node& node);
  /// The same for the whole scene.
  static void UpdateAll();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Before any measuring.
  virtual void Prepare() {}
  /// The axis is 0 for x and 1 for y.
  virtual void Measure(int /*axis*/) {}
  virtual void Arrange(int /*axis*/) {}
  /// The next `Arrange` must not count on what the last one did.
  virtual void Forget() {}

 private:
  /// Parents come before their children in the list.
  static void Settle(const std::vector<Layout*>& layouts);

  RosterSeat seat;
  std::pair<int, int> depthAndTurn;
};

}  // namespace sv
