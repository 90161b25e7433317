#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sv {

class SpriteRenderer;

/// A platform that rises into place and fades in as the boulder comes near. Only its look moves: its collider stays
/// where it is.
class AppearingPlatform : public Component {
 public:
  /// Metres: from this close, it is fully there and settles.
  static constexpr float SOLID_DISTANCE = 2.5f;

  void Describe(Fields& fields) override;
  void Update() override;

  float GetPlayerDistance() const;
  void LerpPosition(float distance);

  Ref<Node> spriteRoot;
  std::vector<Ref<SpriteRenderer>> sprites;
  /// Metres: farther off it is hidden.
  float appearWithin = 30;
  float lerpSpeed = 6;
  /// The hidden platform's height over its place, in metres.
  float maxY = -4;
  float playerDistance = 0;

 private:
  void SetAlpha(float alpha);
};

}  // namespace sv
