#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace sv {

class Boulder;
class FloatVariable;
class Zombie;

/// The boulder's side of a zombie's grip: it pins on those it rolls into, grinds them down and is slowed by them.
class BoulderZombieHandler : public Component {
 public:
  /// A zombie that cannot hold on shakes the camera once in this many seconds.
  static constexpr float HIT_ZOMBIE_CLEAR_DURATION = 0.5f;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void Update() override;

  /// For every step of a contact with a zombie's body part.
  void HitZombie(const Contact& contact);
  /// For `Zombie::SetConnected`.
  void AddZombie(Zombie& zombie);
  void RemoveZombie(Zombie& zombie);
  /// Each clinging zombie lets go with this chance, 0 to 1.
  void DisconnectZombies(float chanceToDisconnectZombie);

  float ComputeAngularDragModifier() const;
  float ComputeDragModifier() const;
  /// A second, to each clinging zombie.
  float ComputeZombieDamage() const;

  /// A kill or a release takes the zombie off this list: walk a copy to deal damage.
  std::vector<Ref<Zombie>> connectedZombies;
  /// On both drag terms.
  float zombieDragMultiplier = 1;
  float zombieConnectedDamage = 0;

 private:
  void Pin(const Contact& contact);

  std::shared_ptr<FloatVariable> angularDragPerConnectedZombie;
  std::shared_ptr<FloatVariable> linearDragPerConnectedZombie;

  Ref<Boulder> _boulder;
  std::vector<Ref<Zombie>> hitZombies;
  float hitZombiesClearTime = 0;
};

}  // namespace sv
