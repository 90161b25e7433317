/*
 * Sets the platform's look each frame from the boulder's distance: out of range it is put at its
 * hidden height with alpha 0, in range it fades and eases towards its place.
 */
#include "world/objects/hazards/appearing_platform.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(AppearingPlatform);

void AppearingPlatform::Describe(Fields& fields) {
  fields("spriteRoot", spriteRoot);
  fields("sprites", sprites);
  fields("appearWithin", appearWithin);
  fields("lerpSpeed", lerpSpeed);
  fields("maxY", maxY);
}

float AppearingPlatform::GetPlayerDistance() const {
  const Boulder* boulder = Boulder::Instance();
  // Without a boulder the distance counts as unlimited, which keeps the platform hidden.
  return boulder ? Distance(boulder->transform().position(), transform().position()) : UNLIMITED;
}

void AppearingPlatform::Update() {
  playerDistance = GetPlayerDistance();
  if (playerDistance < appearWithin) return LerpPosition(playerDistance);
  if (spriteRoot) spriteRoot->transform().SetLocalPosition({0, maxY});
  SetAlpha(0);
}

void AppearingPlatform::LerpPosition(float distance) {
  float targetY = 0;
  if (distance > SOLID_DISTANCE) {
    // At a distance of 15 with the defaults, alpha is 0.5 and the target height is -2. Below 2.5
    // alpha goes straight to 1, from about 0.92.
    SetAlpha(1 - distance / appearWithin);
    targetY = distance / appearWithin * maxY;
  } else {
    SetAlpha(1);
  }
  if (!spriteRoot) return;
  Transform& visuals = spriteRoot->transform();
  visuals.SetLocalPosition(Lerp(visuals.localPosition(), {0, targetY}, Time::deltaTime() * lerpSpeed));
}

void AppearingPlatform::SetAlpha(float alpha) {
  for (const Ref<SpriteRenderer>& sprite : sprites) {
    if (sprite) sprite->SetColor({1, 1, 1, alpha});
  }
}

}  // namespace sv
