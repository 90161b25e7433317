#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

/// Lets the back key press the `Button` or `EventTrigger` on its node. Of those that can, only the one of the highest
/// priority does.
class BackButtonTrigger : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void LateUpdate() override;

  int priority = 0;
  /// Whether it has to be the topmost thing under its own centre.
  bool checkIfBlocked = true;

 private:
  bool TryFire();
  Vec2 ScreenCenter() const;
  template <class Target>
  bool IsReachable(const Target& target) const;
};

}  // namespace sv
