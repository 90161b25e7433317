#pragma once

#include "world/objects/instantiate_on_start.h"

namespace sv {

/// Where a zombie stands in a level segment: it is put there when the segment first fills, now and then as the strong
/// kind.
class ZombieInstantiator : public InstantiateOnStart {
 public:
  /// The roll that gives the strong kind.
  static constexpr int STRONG_ROLL = 3;

  void Describe(Fields& fields) override;
  void Validate() override;
  /// Once: the zombie's root, or null on a second call.
  Node* InstantiateObject(LevelSegment* segment) override;

  Ref<Node> objectToInstantiate;
  Ref<Node> strongZombie;
  /// The strong kind may be chosen.
  bool isEnabled = false;
  /// The strong kind comes when a roll in [0, maxRandomRange) is 3, so 3 or less never gives it.
  int maxRandomRange = 4;

 private:
  bool _hasInstantiated = false;
};

}  // namespace sv
