#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "run/levels/level_spawn.h"

namespace sv {

class BuildingManager;
class Destructible;
class InstantiateOnStart;
class Zombie;
class ZombieWall;

/// One stretch of a level, with what lives in it. The level manager switches it on near the boulder and off away
/// from it. The first time it is switched on it runs its spawners, nearest first, one a frame.
class LevelSegment : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  virtual bool setupReferencesOnStart() const { return true; }
  /// The authored range of world x, (min, max).
  virtual Vec2 xBounds() const { return _xBounds; }

  /// Gathers the active zombies, buildings, blocks and zombie walls below, in tree order.
  void SetupReferences();
  void SetupLevelSpawn(const LevelSpawn& row) { _levelSpawn = row; }
  /// Without one, coins keep their value.
  const LevelSpawn* levelSpawn() const { return _levelSpawn ? &*_levelSpawn : nullptr; }
  bool hasSetupReferences() const { return _hasSetupReferences; }

  /// On, it fills itself if it has not yet; off, it stops filling and keeps what is left for next time.
  void SetSegmentActive(bool active);
  Routine InitializeSegment();

  /// `checkForDuplicates` passes over one that is there already.
  void AddZombie(Zombie& zombie, bool checkForDuplicates);
  void AddBuilding(BuildingManager& building, bool checkForDuplicates);
  void AddDestructible(Destructible& destructible, bool checkForDuplicates);
  void AddDestructibles(std::span<Destructible* const> destructibles, bool checkForDuplicates);

  std::vector<Ref<Zombie>> zombies;
  std::vector<Ref<BuildingManager>> buildings;
  std::vector<Ref<Destructible>> destructibles;
  std::vector<Ref<ZombieWall>> zombieWalls;

 protected:
  bool _hasSetupReferences = false;

 private:
  void QueueSpawns();

  Vec2 _xBounds{0};
  std::optional<LevelSpawn> _levelSpawn;
  /// Not run yet, by falling x: the last is the nearest. Built at the first activation.
  std::optional<std::vector<Ref<InstantiateOnStart>>> _queuedSpawns;
  RoutineHandle _spawnCoroutine;
  bool _hasSpawned = false;
};

}  // namespace sv
