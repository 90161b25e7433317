/*
 * Turns a site's boxes to their dropped picture, either at once or in a routine that goes box by
 * box and then sends up faces in random order. Both ways share isDropped, so whichever runs first
 * makes the other do nothing.
 */
#include "map/cargo_drop.h"

#include <utility>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "ui/sound/sound_manager.h"

namespace sv {
namespace {

template <class T>
void Shuffle(std::vector<T>& list) {
  // The size is made signed before the subtraction, so an empty list starts at -1 and is left
  // alone.
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i + 1)]);
}

}  // namespace

SV_COMPONENT(CargoDrop);

void CargoDrop::Describe(Fields& fields) {
  fields("boxes", boxes);
  fields("emoji", emoji);
  fields("droppedSprite", droppedSprite);
  fields("emojiSprites", emojiSprites);
}

void CargoDrop::Validate() {
  if (emojiSprites.size() < emoji.size())
    throw ContentError("a cargo drop needs at least as many emojiSprites as emoji");
}

void CargoDrop::Start() {
  for (const Ref<SpriteRenderer>& face : emoji) {
    if (face) face->node().SetActive(false);
  }
}

void CargoDrop::SetDropped() {
  if (isDropped) return;
  for (const Ref<SpriteRenderer>& box : boxes) {
    if (box) box->SetSprite(droppedSprite);
  }
  isDropped = true;
}

Routine CargoDrop::PlayDropCargoAnimation() {
  if (isDropped) co_return;
  // Set before the first wait, so that a second call during the animation returns at once.
  isDropped = true;
  for (const Ref<SpriteRenderer>& box : boxes) {
    SoundManager::PlaySound("dropcargo", true);
    if (box) box->SetSprite(droppedSprite);
    co_await Seconds(0.2f);
  }
  std::vector<SpriteRenderer*> faces;
  for (const Ref<SpriteRenderer>& face : emoji) {
    if (face) faces.push_back(face.get());
  }
  // A copy is shuffled, which leaves the order given in content as it was.
  std::vector<Sprite> sprites = emojiSprites;
  Shuffle(faces);
  Shuffle(sprites);
  const int n = static_cast<int>(faces.size());
  const float siteY = transform().position().y;
  for (int j = 0; j < n && j < static_cast<int>(sprites.size()); ++j) {
    SpriteRenderer& face = *faces[j];
    Node& faceNode = face.node();
    // Spreads the starts over two seconds: 4 faces begin at 0, 0.5, 1 and 1.5.
    const float delay = 2.0f / n * j;
    face.SetSprite(sprites[j]);
    faceNode.transform().SetLocalRotation(0);
    faceNode.transform().SetLocalScale(0);
    Tweens::Sequence(faceNode)
        .AppendInterval(delay)
        .AppendCallback([] { SoundManager::PlaySound("Collectable", true); })
        .Append(Tweens::Scale(faceNode, 1, 1).SetEase(Ease::OutElastic));
    Tweens::MoveY(faceNode, siteY + 8, 2.5f).SetEase(Ease::Linear).SetDelay(delay);
    // The shrinking ends 2.25 seconds after the face's start, just before its rise of 2.5 seconds
    // does.
    Tweens::Scale(faceNode, 0, 0.25f).SetEase(Ease::InCirc).SetDelay(delay + 2);
    faceNode.SetActive(true);
  }
  SoundManager::PlaySound("cheer", true);
  // Faces may still be rising when the routine ends: the last of 4 stops 4 seconds after the loop.
  co_await Seconds(1);
}

}  // namespace sv
