/*
 * Fills a level segment over several frames and keeps the lists of what lives in it. Switching it
 * on builds a queue of spawners once and starts a routine that works through it, then readies the
 * buildings' joints. Switching it off stops the routine but keeps the queue, so the two flags and
 * the queue together record how far the filling has come.
 */
#include "run/course/level_segment.h"

#include <algorithm>

#include "engine/prelude.h"
#include "world/enemies/zombie.h"
#include "world/enemies/zombie_wall.h"
#include "world/objects/building_manager.h"
#include "world/objects/destructible.h"
#include "world/objects/instantiate_on_start.h"

namespace sv {
namespace {

template <class T>
void Gather(const Node& root, std::vector<Ref<T>>& list) {
  // Appends without clearing or looking for duplicates, so a second SetupReferences would list
  // everything twice.
  for (T* found : root.GetComponentsInChildren<T>()) list.emplace_back(found);
}

template <class T>
void Add(std::vector<Ref<T>>& list, T& entry, bool checkForDuplicates) {
  if (checkForDuplicates && std::ranges::find(list, Ref<T>(entry)) != list.end()) return;
  list.emplace_back(entry);
}

}  // namespace

SV_COMPONENT(LevelSegment);

void LevelSegment::Describe(Fields& fields) { fields("xBounds", _xBounds); }

void LevelSegment::Start() {
  if (setupReferencesOnStart()) SetupReferences();
}

void LevelSegment::SetupReferences() {
  Gather(node(), zombies);
  Gather(node(), buildings);
  Gather(node(), destructibles);
  Gather(node(), zombieWalls);
  _hasSetupReferences = true;
}

void LevelSegment::SetSegmentActive(bool active) {
  if (!active) {
    _spawnCoroutine.Stop();
    _spawnCoroutine = {};
    node().SetActive(false);
    return;
  }
  node().SetActive(true);
  // CullSegments asks for this on every frame near the boulder, so a filled segment or a running
  // routine must not start another.
  if (_hasSpawned || _spawnCoroutine.isRunning()) return;
  // Built once only: a rebuilt queue would bring back spawners that have already run.
  if (!_queuedSpawns) QueueSpawns();
  Log::Info("[LevelSegment] Not Spawned. Initializing: {}", node().name());
  _spawnCoroutine = StartRoutine(InitializeSegment());
}

// Highest x first, so that the nearest is at the back, where it is taken from.
void LevelSegment::QueueSpawns() {
  std::vector<InstantiateOnStart*> spawners = node().GetComponentsInChildren<InstantiateOnStart>(Include::Inactive);
  // Spawners at x = 10, 30 and 20 are queued as 30, 20, 10, and 10 runs first. Those at the same x
  // run in reverse tree order, as the stable sort keeps their order and the back is taken first.
  std::ranges::stable_sort(spawners, std::greater(),
                           [](const InstantiateOnStart* spawner) { return spawner->transform().position().x; });
  _queuedSpawns.emplace(spawners.begin(), spawners.end());
}

Routine LevelSegment::InitializeSegment() {
  Log::Info("[LevelSegment] InitializeSegment: {} = {}", node().name(), _queuedSpawns->size());
  while (!_queuedSpawns->empty()) {
    if (InstantiateOnStart* spawner = _queuedSpawns->back().get()) spawner->InstantiateObject(this);
    // Removed before the wait, so a routine stopped there does not run this spawner again when the
    // segment comes back.
    _queuedSpawns->pop_back();
    co_await NextFrame();
  }
  // A copy, because the list may grow during the waits below, which would invalidate the loop's
  // iterators.
  const std::vector<Ref<BuildingManager>> snapshot = buildings;
  for (const Ref<BuildingManager>& building : snapshot) {
    if (!building) continue;
    building->InitializeJoints();
    co_await NextFrame();
  }
  // Set at the very end: a stop during the joints loop makes the next activation go through the
  // buildings from the first again.
  _hasSpawned = true;
  _spawnCoroutine = {};
}

void LevelSegment::AddZombie(Zombie& zombie, bool checkForDuplicates) { Add(zombies, zombie, checkForDuplicates); }

void LevelSegment::AddBuilding(BuildingManager& building, bool checkForDuplicates) {
  Add(buildings, building, checkForDuplicates);
}

void LevelSegment::AddDestructible(Destructible& destructible, bool checkForDuplicates) {
  Add(destructibles, destructible, checkForDuplicates);
}

void LevelSegment::AddDestructibles(std::span<Destructible* const> blocks, bool checkForDuplicates) {
  for (Destructible* block : blocks) {
    if (block) AddDestructible(*block, checkForDuplicates);
  }
}

}  // namespace sv
