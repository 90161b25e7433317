#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/content/call.h"
#include "engine/scene/component.h"

namespace sv {

/// The season pass. Every player has it: it becomes active in each scene when this starts.
class BattlePassController : public Component {
 public:
  /// Null in a scene without one.
  static BattlePassController* Instance();
  static bool IsBattlePassActive();
  /// Once a scene, for the screens that woke before the pass did.
  static Event<>& OnBattlePassActivated();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;

  bool BattlePassActive() const { return _battlePassActive; }

 private:
  std::vector<Call> _battlePassActivated;
  bool _battlePassActive = false;
};

}  // namespace sv
