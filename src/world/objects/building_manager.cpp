/*
 * Holds a building's blocks and zombies still until something wakes it, then lets them all fall
 * together, with neighbouring blocks welded at random. OnCreate gathers and freezes the children,
 * the joints are made once, ahead of time or at the latest on waking, and ActivateChildren(true)
 * sets everything moving for good. Time stops switch the welds off and resumes switch them on.
 * BuildingSpawner puts a random building in place of itself and fills its placeholders before
 * asking for the joints.
 */
#include "world/objects/building_manager.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/joints/weld_joint.h"
#include "engine/prelude.h"
#include "liveops/missions/mission_tracker.h"
#include "run/course/level_segment.h"
#include "run/slowmo/slow_mo_controller.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(BuildingManager);
SV_COMPONENT(BuildingSpawner);

void BuildingManager::Describe(Fields& fields) {
  fields("childDestructibles", childDestructibles);
  fields("childZombies", _childZombies);
  fields("onActivation", onActivation);
  fields("randomizeMasses", randomizeMasses);
}

void BuildingManager::OnCreate() {
  // A list filled in beforehand is kept as it is; the search through the children runs only for an
  // empty one.
  if (childDestructibles.empty()) {
    for (Destructible* block : node().GetComponentsInChildren<Destructible>(Include::Inactive)) {
      childDestructibles.emplace_back(block);
    }
  }
  if (_childZombies.empty()) {
    for (Zombie* zombie : node().GetComponentsInChildren<Zombie>(Include::Inactive)) _childZombies.emplace_back(zombie);
  }
  ActivateChildren(false);
  for (const Ref<Destructible>& block : childDestructibles) {
    if (!block) continue;
    if (Body* body = block->thisRigid2D(); body && randomizeMasses) {
      // Adds up to 5 % and then enforces a minimum of 2: a mass of 10 ends between 10 and 10.5,
      // while 1.5 reaches 1.575 at most and so becomes 2.
      body->SetMass(std::max(body->mass() * Random::Range(1.0f, 1.05f), 2.0f));
    }
    block->buildingManager = this;
  }
  for (const Ref<Zombie>& zombie : _childZombies) {
    if (zombie) zombie->buildingManager = this;
  }
  if (SlowMoController* slowMo = SlowMoController::instance()) {
    slowMo->EventTimeStopped.Subscribe(this, &BuildingManager::OnTimeStopped);
    slowMo->EventTimeResumed.Subscribe(this, &BuildingManager::OnTimeResumed);
  }
}

void BuildingManager::OnDestroy() {
  if (SlowMoController* slowMo = SlowMoController::instance()) {
    slowMo->EventTimeStopped.Unsubscribe(this);
    slowMo->EventTimeResumed.Unsubscribe(this);
  }
}

// With false this only freezes the children, as OnCreate does. With true it also wakes them, and
// from then on every call returns at once, so a woken building cannot be frozen again through
// here.
void BuildingManager::ActivateChildren(bool isActivated) {
  if (hasBeenActivated == true) return;
  if (!hasBeenActivated) {
    for (const Ref<Destructible>& block : childDestructibles) {
      Body* body = block ? block->thisRigid2D() : nullptr;
      if (!body) continue;
      body->SetType(BodyType::Kinematic);
      body->SetGravityScale(0);
      body->SetVelocity(Vec2(0));
      body->SetSpin(0);
    }
    for (const Ref<Zombie>& zombie : _childZombies) {
      if (!zombie) continue;
      zombie->SetAllBodiesToKinematic();
      zombie->SetAllBodyGravity(0);
      zombie->ZeroAllVelocities();
    }
    hasBeenActivated = false;
  }
  if (!isActivated) return;

  // The welds must exist before the bodies turn dynamic, or the blocks would start to move
  // unconnected.
  if (!_hasInitializedJoints) CreateRandomJoints();
  for (const Ref<Destructible>& block : childDestructibles) {
    Body* body = block ? block->thisRigid2D() : nullptr;
    if (!body) continue;
    body->SetType(BodyType::Dynamic);
    body->SetGravityScale(ACTIVATED_GRAVITY);
    block->RefreshJoints();
  }
  for (const Ref<Zombie>& zombie : _childZombies) {
    if (!zombie) continue;
    zombie->SetAllBodiesToDynamic();
    zombie->SetAllBodyGravity(ACTIVATED_GRAVITY);
  }
  // Set before the calls run, so that one of them reaching ActivateChildren again returns at once
  // instead of repeating the activation.
  hasBeenActivated = true;
  for (const Call& call : onActivation) call.Invoke();
}

void BuildingManager::InitializeJoints() {
  if (!_hasInitializedJoints) CreateRandomJoints();
}

// Makes as many passes as there are blocks, each adding at most two welds from a randomly picked
// block, so 10 blocks get 20 welds at most. Picks may repeat: one block can have several turns and
// another none. A pick that allows no joints or has no body uses up its pass.
void BuildingManager::CreateRandomJoints() {
  std::vector<Destructible*> blocks;
  for (const Ref<Destructible>& block : childDestructibles) {
    if (block) blocks.push_back(block.get());
  }
  // Blocks that are off are switched on while the welds are made. Their own flags are kept in the
  // order of `blocks`, so that list must not change before the loop that restores them.
  std::vector<bool> wasActive;
  for (Destructible* block : blocks) {
    wasActive.push_back(block->node().activeSelf());
    block->node().SetActive(true);
  }

  const int count = static_cast<int>(blocks.size());
  for (int pass = 0; pass < count; ++pass) {
    Destructible& a = *Random::Pick(blocks);
    Body* bodyA = a.thisRigid2D();
    if (!a.allowBuildingJoints || !bodyA) continue;
    int made = 0;
    for (int attempt = 0; attempt < CONNECTIONATTEMPTS && made < 2; ++attempt) {
      Destructible& b = *Random::Pick(blocks);
      Body* bodyB = b.thisRigid2D();
      if (&b == &a || !b.allowBuildingJoints || !bodyB) continue;
      const Vec2 middle = (a.transform().position() + b.transform().position()) * 0.5f;
      // Compares the gap between the bodies near their midpoint, not the distance between centres,
      // so large blocks can join too. Two boxes 1 wide with centres at x = 0 and 1.2 have their
      // midpoint at 0.6 and nearest points at 0.5 and 0.7, a gap of 0.2.
      if (Distance(bodyA->ClosestPoint(middle), bodyB->ClosestPoint(middle)) > MAXJOINTDISTANCE) continue;
      auto& joint = a.node().AddComponent<WeldJoint>();
      joint.Connect(*bodyB);
      // The joint component sits on `a` alone, so both blocks are given a reference to it.
      a.AddNewJointReference(joint);
      b.AddNewJointReference(joint);
      ++made;
    }
  }

  for (size_t i = 0; i < blocks.size(); ++i) blocks[i]->node().SetActive(wasActive[i]);
  _hasInitializedJoints = true;
}

void BuildingManager::SlamIntoBuilding() {
  // A building counts once for the mission, however often it is slammed.
  if (std::exchange(_hasBeenSlammed, true)) return;
  MissionTracker::NotifyTracker(MissionTracker::TRACKING_SLAMBUILDINGS_KEY);
}

void BuildingManager::AddZombie(Zombie& zombie) {
  zombie.buildingManager = this;
  // Being in this list is what lets a zombie placed by ZombieInstantiator wake with the building.
  _childZombies.emplace_back(zombie);
}

void BuildingManager::ActivateIfNotInGroup(Node& other) {
  const auto isOurs = [](const auto& list, const auto* item) {
    return std::ranges::any_of(list, [&](const auto& entry) { return entry.get() == item; });
  };
  // A foreign block wakes the building only if the building has blocks itself and the newcomer is
  // not wood. A foreign zombie likewise needs a building with zombies. The building's own members
  // never wake it here.
  if (!childDestructibles.empty()) {
    if (const auto* block = other.GetComponent<Destructible>();
        block && block->matType != MaterialType::Wood && !isOurs(childDestructibles, block)) {
      return ActivateChildren(true);
    }
  }
  if (!_childZombies.empty()) {
    if (const auto* zombie = other.GetComponent<Zombie>(); zombie && !isOurs(_childZombies, zombie)) {
      ActivateChildren(true);
    }
  }
}

void BuildingManager::OnTimeStopped() { SetFixedJointsEnabled(false); }

void BuildingManager::OnTimeResumed() { SetFixedJointsEnabled(true); }

void BuildingManager::SetFixedJointsEnabled(bool isEnabled) {
  if (!node().activeInHierarchy()) return;
  for (WeldJoint* joint : node().GetComponentsInChildren<WeldJoint>(Include::Inactive)) joint->SetEnabled(isEnabled);
}

void BuildingSpawner::Describe(Fields& fields) { fields("buildingLibrary", buildingLibrary); }

Node* BuildingSpawner::InstantiateObject(LevelSegment* segment) {
  std::vector<Node*> library;
  for (const Ref<Node>& building : buildingLibrary) {
    if (building) library.push_back(building.get());
  }
  if (library.empty()) {
    Destroy(node());
    return nullptr;
  }
  Node& building =
      Instantiate(*Random::Pick(library),
                  {.parent = node().parent(), .position = transform().position(), .rotation = transform().rotation()});
  if (segment && segment->hasSetupReferences()) {
    // Taken before the placeholders run, so this list holds just the blocks that came with the
    // building; each placeholder receives the segment and can register what it places.
    const auto blocks = building.GetComponentsInChildren<Destructible>(Include::Inactive);
    segment->AddDestructibles(blocks, false);
    if (auto* manager = building.GetComponent<BuildingManager>()) segment->AddBuilding(*manager, false);
  }
  for (InstantiateOnStart* placeholder : building.GetComponentsInChildren<InstantiateOnStart>(Include::Inactive)) {
    if (placeholder != this) placeholder->InstantiateObject(segment);
  }
  // Making the welds now spares ActivateChildren that work at the moment of waking.
  if (auto* manager = building.GetComponent<BuildingManager>()) manager->InitializeJoints();
  Destroy(node());
  return &building;
}

}  // namespace sv
