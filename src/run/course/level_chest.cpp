/*
 * Runs a hidden chest from its idle bobbing to its collection. A chest that the save marks as
 * collected hides itself at the start. Otherwise the player's touch hands it to the level
 * controller, shows a message and starts the fade, during which Update attaches it to the boulder.
 * The touch sets only `isCollected`, which lasts as long as this object; the save changes through
 * MarkCollected.
 */
#include "run/course/level_chest.h"

#include "core/save/save_controller.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "run/display/combo_text.h"
#include "run/display/in_game_screen.h"
#include "run/level_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

constexpr float COLLECTED_SCALE = 2;
// Shared by the growth, the fade and the final hiding, so the chest goes inactive as its sprites
// reach zero alpha.
constexpr float COLLECTED_SECONDS = 1;

}  // namespace

SV_COMPONENT(LevelChest);

void LevelChest::Describe(Fields& fields) {
  fields("chestID", chestID);
  fields("lootboxChestType", lootboxChestType);
  fields("chestRenderer", chestRenderer);
  fields("glowRenderer", glowRenderer);
  fields("bobOffset", bobOffset);
  fields("bobDuration", bobDuration);
  fields("glowScale", glowScale);
  fields("glowDuration", glowDuration);
  fields("weaponRewards", weaponRewards);
  fields("cosmeticRewards", cosmeticRewards);
  fields("coinReward", coinReward);
}

// A chest without an entry in the save reads as 0, not collected.
bool LevelChest::IsAlreadyCollected() const { return SaveController::GetInt(GetPlayerPrefID(), 0) == 1; }

// OnEntered does not call this, so touching a chest does not by itself keep it from appearing in a
// later run.
void LevelChest::MarkCollected() const { SaveController::SetInt(GetPlayerPrefID(), 1, SaveLocation::LocalAndCloud); }

void LevelChest::Start() {
  if (IsAlreadyCollected()) node().SetActive(false);
  if (chestRenderer) {
    Tweens::LocalMove(chestRenderer->node(), bobOffset, bobDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tweener::FOREVER, Loop::Yoyo);
  }
  if (glowRenderer) {
    Tweens::Scale(glowRenderer->node(), glowScale, glowDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tweener::FOREVER, Loop::Yoyo);
  }
}

void LevelChest::OnDestroy() {
  // The idle tweens loop forever and would not end by themselves when the chest goes.
  if (chestRenderer) Tweens::Kill(chestRenderer->node());
  if (glowRenderer) Tweens::Kill(glowRenderer->node());
}

void LevelChest::OnEntered(Collider& other) {
  // Further contacts during the fade are ignored, so the message and animation play once.
  if (isCollected || other.node().tag() != "Player") return;
  // The controller holds one chest here, so a later one replaces it.
  if (LevelController* levels = LevelController::instance()) levels->collectedLevelChest = this;
  const Ref<UIController> ui = UIController::instance();
  const Ref<InGameScreen> display = ui ? ui->screenInGame() : nullptr;
  if (display && display->comboText) {
    display->comboText->Show(SVLocalization::GetTranslation("HIDDEN_CHEST_FOUND"), 0, true);
  }
  PlayCollectedAnimation();
  isCollected = true;
}

void LevelChest::PlayCollectedAnimation() {
  Tweens::Scale(node(), COLLECTED_SCALE, COLLECTED_SECONDS);
  for (const Ref<SpriteRenderer>& sprite : {chestRenderer, glowRenderer}) {
    if (!sprite) continue;
    SpriteRenderer* renderer = sprite.get();
    Tweens::Value(*renderer, 1, 0, COLLECTED_SECONDS,
                  [renderer](float alpha) { renderer->SetColor(renderer->color().WithAlpha(alpha)); });
  }
  // The empty tween serves as a timer that switches the whole node off after the fade.
  Tweens::Value(node(), 0, 1, COLLECTED_SECONDS, [](float) {}).OnComplete([this] { node().SetActive(false); });
}

// It rides along once the boulder has caught up with it, so that it fades where the player is looking.
void LevelChest::Update() {
  if (!isCollected || _isRiding) return;
  const Boulder* boulder = Boulder::Instance();
  // A chest touched ahead of the boulder's centre stays in place until the boulder's x reaches its
  // own.
  if (!boulder || !boulder->noRotateParent || boulder->transform().position().x < transform().position().x) return;
  node().SetParent(boulder->noRotateParent.get(), Keep::Local);
  // Zeroing the local position and rotation centres the chest on its new parent, whatever offset
  // it had before.
  transform().SetLocalPosition(Vec2(0));
  transform().SetLocalRotation(0);
  _isRiding = true;
}

}  // namespace sv
