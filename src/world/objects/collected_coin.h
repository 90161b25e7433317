#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

class Animator;
class Body;
class Fields;
class SpriteRenderer;

/// The coin that bursts out of a zombie or block that paid. It only shows the payment: what it carries for the run
/// chest is added when its animation calls `Die`.
class CollectedCoin : public Component {
 public:
  /// The pictures of one tier of amounts.
  struct CollectedCoinSprite {
    void Describe(Fields& fields);

    /// One is picked at random when there are several.
    std::vector<Sprite> coinSprite;
    /// The tier holds for amounts at or above this.
    int amountGreaterThan = 0;
  };

  /// The last tier of the level controller's list that `amount` reaches; none before the first.
  static const CollectedCoinSprite* FindTier(int amount);
  /// A picture of that tier, or none.
  static const Sprite* ChooseSprite(int amount);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Setup(int coinAmount, float runChestValue);
  void Burst();
  /// For the end of the coin's animation.
  void Die();

  int coinAmount = 0;
  /// The burst's force is drawn from 50 to this on each axis.
  float randomForceRange = 200;
  Ref<Node> collectedCoinSparkle;
  Ref<Animator> myAnim;

 private:
  Ref<Body> _body;
  Ref<SpriteRenderer> _spriteRenderer;
  float _runChestValue = 0;
};

}  // namespace sv
