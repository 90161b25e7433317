/*
 * Runs one level button on the map canvas: it follows a world anchor, shows the level's state and
 * reacts to clicks and drags. `SetReference` binds the button to a level and an anchor, and may be
 * called before or after `Start`, because drawing waits for `_hasInitialized`. From then on
 * `_state` selects sprites and colours, while `_isCurrentLevel` gates the change between the
 * resting look and the highlighted one. Colours and arrow motion run as tweens, which are killed
 * before new ones start on the same object.
 */
#include "map/saga_level.h"

#include "core/save/save_controller.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "gamedata/backend/time_helper.h"
#include "map/hub_level_display.h"
#include "map/level_checkpoint_reward_icon.h"
#include "map/saga_hill.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "ui/fitting/dpi_helper.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/drag_trigger.h"
#include "ui/widgets/ui_helper.h"

namespace sv {

SV_COMPONENT(SagaLevel);

namespace {

// Also times the arrow's bob and its glide back to rest, so changing it affects more than the
// tints.
constexpr float COLOUR_SECONDS = 1;
constexpr float SPIN_SECONDS = 0.5f;
constexpr float ARROW_SECONDS = 0.5f;
constexpr float ARROW_CURRENT_SCALE = 1.25f;
constexpr float ARROW_BOB_HEIGHT = 40;

// Kills the running tint first; otherwise its next step would overwrite the colour set here.
void SetColour(Graphic* graphic, Color color) {
  if (!graphic) return;
  Tweens::Kill(*graphic);
  graphic->SetColor(color);
}

void TweenColour(Graphic* graphic, Color color) {
  if (!graphic) return;
  Tweens::Kill(*graphic);
  UiTweens::Tint(*graphic, color, COLOUR_SECONDS);
}

void Show(Node* node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

void SagaLevel::Describe(Fields& fields) {
  fields("levelText", _levelText);
  fields("icon", _icon);
  fields("completedSprite", _completedSprite);
  fields("unlockedSprite", _unlockedSprite);
  fields("lockedSprite", _lockedSprite);
  fields("boulderSprite", _boulderSprite);
  fields("levelInfoGroup", _levelInfoGroup);
  fields("topContainerGroup", _topContainerGroup);
  fields("reduceContainer", _reduceContainer);
  fields("unlockContainer", _unlockContainer);
  fields("particles", _particles);
  fields("chestContainer", _chestContainer);
  fields("glow", _glow);
  fields("secretChestContainer", _secretChestContainer);
  fields("secretChestText", _secretChestText);
  fields("secretChestGlow", _secretChestGlow);
  fields("deliveryBonusContainer", _deliveryBonusContainer);
  fields("deliveryBonusText", _deliveryBonusText);
  fields("fill", _fill);
  fields("outline", _outline);
  fields("arrow", _arrow);
  fields("arrowContainer", _arrowContainer);
  fields("levelInfo", _levelInfo);
  fields("isUnlockable", _isUnlockable);
}

// Remembers the colours the button was made with, which locked levels return to. This has to
// happen before `SetReference` paints area colours over them, or those would be stored instead.
void SagaLevel::OnCreate() {
  if (_outline) _inactiveOutlineColor = _outline->color();
  if (_fill) _inactiveFillColor = _fill->color();
}

// The flag is raised before `UpdateDisplay`, which returns early without it. A level bound before
// this point has only been stored and coloured, so this call draws it for the first time.
void SagaLevel::Start() {
  _hasInitialized = true;
  // Includes inactive children, so a trigger inside a container that is hidden now still reports
  // drags once it is shown.
  for (DragTrigger* trigger : node().GetComponentsInChildren<DragTrigger>(Include::Inactive)) {
    _triggers.push_back(trigger);
    trigger->EventDrag.Subscribe(this, &SagaLevel::OnDrag);
    trigger->EventEndDrag.Subscribe(this, &SagaLevel::OnEndDrag);
  }
  UpdateDisplay();
}

// The arrow's bob repeats until killed and the spin's callback uses this object, so both nodes are
// cleared here.
void SagaLevel::OnDestroy() {
  if (_levelInfo) Tweens::Kill(_levelInfo->node());
  if (_arrowContainer) Tweens::Kill(_arrowContainer->node());
  for (const Ref<DragTrigger>& trigger : _triggers) {
    // A trigger may have been destroyed before this button, which leaves an empty handle to skip.
    if (!trigger) continue;
    trigger->EventDrag.Unsubscribe(this);
    trigger->EventEndDrag.Unsubscribe(this);
  }
}

// Looks the screen up on first use and caches it. While the result is null the lookup is repeated
// on the next call, so callers must accept null.
SagaMapScreen* SagaLevel::Screen() {
  if (!_screen) {
    if (const auto ui = UIController::instance()) _screen = ui->screenSagaMap<SagaMapScreen>();
  }
  return _screen.get();
}

// Rebinds the button, so one button can serve different levels in turn. The old anchor drops its
// pointer to this button first; the new anchor's `button` is not set here. `_state` must be stored
// before `ResetButtonActivity`, which picks the colours from it. A null anchor leaves the button
// unbound, and drawing, clicks and following then stop.
void SagaLevel::SetReference(int number, const GameLevel* level, SagaLevelReference* anchor, LevelStatus status) {
  if (reference) reference->button = nullptr;
  levelNumber = number;
  gameLevel = level;
  reference = anchor;
  _state = status;
  ResetButtonActivity();
  if (_hasInitialized) UpdateDisplay();
}

// Returns to the resting look at once, without tweens. Clearing the flag matters when a button is
// reused: `SetCurrentLevel` would otherwise ignore the new level as already current.
void SagaLevel::ResetButtonActivity() {
  _isCurrentLevel = false;
  if (_levelInfo) {
    Tweens::Kill(_levelInfo->node());
    _levelInfo->node().transform().SetLocalRotation(0);
    _levelInfo->node().transform().SetFlip(0);
  }
  if (_arrowContainer) {
    Tweens::Kill(_arrowContainer->node());
    _arrowContainer->node().transform().SetLocalScale(1);
    _arrowContainer->node().transform().SetAnchoredPosition(Vec2(0));
  }
  const SagaHill* hill = SagaHill::instance();
  if (!hill || !reference) return;
  // A locked level keeps the plain colours it was made with; the others take their area's.
  if (_state == LevelStatus::Locked) {
    SetColour(_fill.get(), _inactiveFillColor);
    SetColour(_arrow.get(), _inactiveOutlineColor);
    SetColour(_outline.get(), _inactiveOutlineColor);
    return;
  }
  const SagaHill::HillReference& colours = hill->GetHill(reference->hillIndex);
  SetColour(_fill.get(), colours.fill);
  SetColour(_arrow.get(), colours.outline);
  SetColour(_outline.get(), colours.outline);
}

void SagaLevel::Style(CanvasGroup* group, float alpha, bool isOn) { StyleNodeGroup(group, alpha, isOn); }

void SagaLevel::UpdateDisplay() {
  if (!_hasInitialized || !reference) return;
  if (_levelText) _levelText->SetText(std::to_string(levelNumber));
  // Hidden on every redraw; a level's chest is shown through `_secretChestContainer` instead.
  Show(_chestContainer.get(), false);
  const bool hasChest = gameLevel && gameLevel->hasLevelChest();
  if (hasChest) {
    // The first spawn with a key decides. With the keys "", "a" and "b", only "a" is looked up. A
    // saved value of 1 means collected, which hides the text and glow while the container stays
    // visible.
    for (const LevelSpawn& spawn : gameLevel->spawns) {
      if (spawn.levelChestKey.empty()) continue;
      const bool isCollected = SaveController::GetInt(spawn.levelChestKey) == 1;
      Show(_secretChestText.get(), !isCollected);
      Show(_secretChestGlow.get(), !isCollected);
      break;
    }
  }
  Show(_secretChestContainer.get(), hasChest);

  bool keepsContainers = false;
  // The default for states that choose no other sprite: Locked, Unlockable, and Unlocking when
  // `_isUnlockable` is false.
  const Sprite* sprite = &_lockedSprite;
  switch (_state) {
    case LevelStatus::Locked:
      Style(_levelInfoGroup.get(), 0.5f, false);
      Style(_topContainerGroup.get(), 1, false);
      break;
    case LevelStatus::Unlockable:
      Style(_levelInfoGroup.get(), 1, true);
      Style(_topContainerGroup.get(), 1, true);
      break;
    case LevelStatus::Unlocking:
      if (_isUnlockable) {
        Style(_levelInfoGroup.get(), 0.5f, false);
        sprite = &_unlockedSprite;
      } else {
        Style(_levelInfoGroup.get(), 1, false);
        // The one case in which the unlock and reduce containers are left as they are; every other
        // path hides them at the end.
        keepsContainers = true;
      }
      Style(_topContainerGroup.get(), 1, false);
      break;
    case LevelStatus::Unlocked:
      Style(_levelInfoGroup.get(), 1, true);
      Style(_topContainerGroup.get(), 1, true);
      sprite = &_boulderSprite;
      Show(_glow.get(), false);
      break;
    case LevelStatus::Completed:
      Style(_levelInfoGroup.get(), 1, true);
      Style(_topContainerGroup.get(), 1, true);
      sprite = &_completedSprite;
      Show(_glow.get(), false);
      break;
  }
  if (_icon) {
    _icon->SetSprite(*sprite);
    _icon->node().SetActive(true);
  }
  if (!keepsContainers) {
    Show(_unlockContainer.get(), false);
    Show(_reduceContainer.get(), false);
  }
}

// Applies the highlighted look. The arrow goes back to zero before the yoyo starts, because the
// bob swings between its starting point and 40: begun at 25, it would only move between 25 and 40.
// One full swing up and down takes 2 seconds.
void SagaLevel::PlaySetLevelColouring() {
  const SagaHill* hill = SagaHill::instance();
  if (hill && reference) {
    const SagaHill::HillReference& colours = hill->GetHill(reference->hillIndex);
    TweenColour(_fill.get(), colours.fill);
    TweenColour(_arrow.get(), colours.outline);
    TweenColour(_outline.get(), colours.outline);
  }
  if (!_arrowContainer) return;
  Node& arrow = _arrowContainer->node();
  Tweens::Kill(arrow);
  arrow.transform().SetAnchoredPosition(Vec2(0));
  UiTweens::AnchoredMove(arrow, Vec2(0, ARROW_BOB_HEIGHT), COLOUR_SECONDS).SetLoops(-1, Loop::Yoyo);
  Tweens::Scale(arrow, ARROW_CURRENT_SCALE, ARROW_SECONDS);
}

void SagaLevel::SetCurrentLevel(bool animate) {
  // Repeated calls for the current level stop here, so the sound, the spin and the bob do not
  // restart.
  if (_isCurrentLevel) return;
  _isCurrentLevel = true;
  if (animate && _levelInfo) {
    SoundManager::PlaySound("levelunlock", false);
    if (_particles) _particles->Play();
    if (_arrowContainer) Tweens::Scale(_arrowContainer->node(), ARROW_CURRENT_SCALE, ARROW_SECONDS);
    Node& body = _levelInfo->node();
    Tweens::Kill(body);
    // Colouring waits for the spin to end, so the tint begins after 0.5 seconds and finishes at
    // about 1.5. A flip of 360 faces the same way as 0, so the reset in the callback does not
    // show.
    Tweens::Flip(body, 360, SPIN_SECONDS)
        .OnComplete(
            [this] {
              if (_levelInfo) _levelInfo->node().transform().SetFlip(0);
              PlaySetLevelColouring();
            },
            this);
    return;
  }
  if (_levelInfo) _levelInfo->node().transform().SetFlip(0);
  PlaySetLevelColouring();
}

void SagaLevel::SetInactiveButton(bool animate) {
  // Only a button that was current has a highlight to undo.
  if (!_isCurrentLevel) return;
  _isCurrentLevel = false;
  if (animate) {
    if (_levelInfo) Tweens::Kill(_levelInfo->node());
  } else if (_levelInfo) {
    _levelInfo->node().transform().SetFlip(0);
  }
  const SagaHill* hill = SagaHill::instance();
  if (hill && reference) {
    // Locked levels fade back to the colours saved in `OnCreate`, the same choice
    // `ResetButtonActivity` makes without a fade.
    const bool isLocked = _state == LevelStatus::Locked;
    const SagaHill::HillReference& colours = hill->GetHill(reference->hillIndex);
    TweenColour(_fill.get(), isLocked ? _inactiveFillColor : colours.fill);
    TweenColour(_arrow.get(), isLocked ? _inactiveOutlineColor : colours.outline);
    TweenColour(_outline.get(), isLocked ? _inactiveOutlineColor : colours.outline);
  }
  if (_arrowContainer) {
    Node& arrow = _arrowContainer->node();
    // Ends the repeating bob first, or it would compete with the move back to zero.
    Tweens::Kill(arrow);
    UiTweens::AnchoredMove(arrow, Vec2(0), COLOUR_SECONDS);
    Tweens::Scale(arrow, 1, ARROW_SECONDS);
  }
}

// Stores the selection before asking the map to refresh its buttons. Without a map screen the
// selection is still made.
void SagaLevel::SelectLevel() {
  if (LevelController* levels = LevelController::instance()) levels->SetSelectedLevel(levelNumber);
  if (SagaMapScreen* map = Screen()) map->UpdateButtonStates(false);
}

void SagaLevel::OnClick() {
  // Ignores the release that ends a drag across the map. This depends on the click arriving before
  // `OnEndDrag` clears the flag.
  if (_didDrag || !reference) return;
  SelectLevel();
}

void SagaLevel::OnDrag(const PointerEvent& event) { NoteNodeDrag(_didDrag, event); }

void SagaLevel::OnEndDrag(const PointerEvent&) { _didDrag = false; }

// The reduced line height covers only the two title lines; the remaining time follows on a third
// line at normal spacing.
std::string SagaLevel::DeliveryBonusText(int secondsLeft) {
  return "<line-height=85%>Delivery\nBonus</line-height>\n" +
         TimeHelper::GetHMSStringFromSeconds(secondsLeft, true, true, true, true);
}

void SagaLevel::LateUpdate() {
  if (!reference) return;
  if (SagaHill* hill = SagaHill::instance()) {
    if (const Canvas* canvas = Canvas::Of(node())) {
      // The anchor lives in the world and the button on a canvas, so the position is projected
      // again on each call; otherwise the button would stay behind when the camera moves.
      node().transform().SetPosition(UIHelper::WorldToCanvasPoint(hill->camera(), reference->position(), *canvas));
    }
  }
  const SagaMapScreen* map = Screen();
  // True only when a map exists, which is why `map` is used below without another test.
  const bool hasBonus = map && map->hasDeliveryBonus() && map->deliveryBonusLevel() == levelNumber;
  Show(_deliveryBonusContainer.get(), hasBonus);
  if (hasBonus && _deliveryBonusText) _deliveryBonusText->SetText(DeliveryBonusText(map->deliveryBonusTimeLeft()));
}

}  // namespace sv
