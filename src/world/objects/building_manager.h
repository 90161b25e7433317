#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/content/call.h"
#include "world/objects/instantiate_on_start.h"

namespace sv {

class Destructible;
class Zombie;

/// A group of blocks, often with zombies in it, that stands frozen as authored until something disturbs it. Then all of
/// it wakes at once and falls, a few random joints holding neighbouring blocks together.
class BuildingManager : public Component {
 public:
  static constexpr float MAXJOINTDISTANCE = 1.5f;
  static constexpr int CONNECTIONATTEMPTS = 10;
  static constexpr float ACTIVATED_GRAVITY = 1;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;

  /// Freezes the group the first time; wakes it for good when `isActivated`.
  void ActivateChildren(bool isActivated);
  void InitializeJoints();
  void CreateRandomJoints();
  /// Counts once for the missions.
  void SlamIntoBuilding();
  void AddZombie(Zombie& zombie);
  /// For an editor event: wakes it when `other` is a block or zombie from outside it (wooden blocks excepted).
  void ActivateIfNotInGroup(Node& other);

  std::vector<Ref<Destructible>> childDestructibles;
  std::vector<Ref<Zombie>> _childZombies;
  std::vector<Call> onActivation;
  bool randomizeMasses = false;
  /// None: never frozen. False: frozen. True: woken, for good.
  std::optional<bool> hasBeenActivated;

 private:
  void OnTimeStopped();
  void OnTimeResumed();
  void SetFixedJointsEnabled(bool isEnabled);

  bool _hasInitializedJoints = false;
  bool _hasBeenSlammed = false;
};

/// Places a building drawn from its library.
class BuildingSpawner : public InstantiateOnStart {
 public:
  void Describe(Fields& fields) override;
  Node* InstantiateObject(LevelSegment* segment) override;

  std::vector<Ref<Node>> buildingLibrary;
};

}  // namespace sv
