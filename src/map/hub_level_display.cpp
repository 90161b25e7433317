/*
 * Draws a hub level's node and its checkpoint dots on the canvas, over world points of the hill.
 * SetReference() hands a view its level and anchor; UpdateDisplay() then sets the name, the look
 * for the state and, through SetupCheckpoints(), the dots, which are created on demand and reused.
 * SetProgress() later moves the same dots without setting them up again. Progress is counted in
 * dots: each shows the part of the value past its own index, and a part below 0 means not reached.
 * OnUpdate() keeps node and dots over their points.
 */
#include "map/hub_level_display.h"

#include <cmath>

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/animation/tween.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "garage/model/inventory.h"
#include "map/hub_widgets.h"
#include "map/level_checkpoint_reward_icon.h"
#include "map/saga_hill.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "ui/animators/call_to_action_animator.h"
#include "ui/fitting/dpi_helper.h"
#include "ui/localization/localization.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/drag_trigger.h"
#include "ui/widgets/ui_helper.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(HubLevelCheckpoint);
SV_COMPONENT(HubLevelDisplay);

namespace {

constexpr float COLOUR_SECONDS = 1;
constexpr float SPIN_SECONDS = 0.5f;
constexpr float ARROW_SECONDS = 0.5f;
constexpr float ARROW_CURRENT_SCALE = 1.25f;

/// Where a world point of the hill shows on the canvas that holds `node`.
std::optional<Vec2> CanvasPointOf(const Node& node, Vec2 world) {
  // Without a hill, or a canvas for the node, there is no point to give, and callers leave
  // positions and line lengths as they were.
  SagaHill* hill = SagaHill::instance();
  const Canvas* canvas = Canvas::Of(node);
  if (!hill || !canvas) return std::nullopt;
  return UIHelper::WorldToCanvasPoint(hill->camera(), world, *canvas);
}

/// Places a canvas node, whatever its parent, at a point of the canvas.
void PlaceOnCanvas(Node& node, Vec2 canvasPoint) { node.transform().SetPosition(canvasPoint); }

// Fades a graphic to a colour, ending its earlier tweens first so that two fades never pull at one
// colour.
void TweenColour(Graphic* graphic, Color color) {
  if (!graphic) return;
  Tweens::Kill(*graphic);
  UiTweens::Tint(*graphic, color, COLOUR_SECONDS);
}

// Sets a colour at once. A fade still running has to be ended first, or its next step would paint
// over the colour set here.
void SetColour(Graphic* graphic, Color color) {
  if (!graphic) return;
  Tweens::Kill(*graphic);
  graphic->SetColor(color);
}

}  // namespace

// A checkpoint dot.

void HubLevelCheckpoint::Describe(Fields& fields) {
  fields("contentsGroup", contentsGroup);
  fields("outline", outline);
  fields("bg", bg);
  fields("dot", dot);
  fields("incompleteDotSprite", incompleteDotSprite);
  fields("completeDotSprite", completeDotSprite);
  fields("lineParent", lineParent);
  fields("lineContents", lineContents);
  fields("lineBG", lineBG);
  fields("lineFill", lineFill);
  fields("lineOffset", lineOffset);
  fields("unclaimedRewardAlpha", unclaimedRewardAlpha);
  fields("lockedRewardAlpha", lockedRewardAlpha);
  fields("rewardsDisplay", _rewardsDisplay);
  fields("bpLogo", bpLogo);
  fields("bpPreview", bpPreview);
}

void HubLevelCheckpoint::OnCreate() {
  if (bpPreview) bpPreview->SetActive(false);
}

// Fills a new or reused dot for one checkpoint. A null `reward` makes it a start dot, and a null
// `next` leaves it without a line. Initialize() has to come first, as the hill's colours are found
// through the display.
void HubLevelCheckpoint::Setup(Node* target, Node* next, const CheckpointReward* reward, float localProgress,
                               bool isClaimed, int checkpointIndex, bool isLevelUnlocked) {
  _target = target;
  _isLevelUnlocked = isLevelUnlocked;
  // Cleared for a reused view: with the flag still set, SetProgressValue() would return before
  // giving a reached dot its full alpha.
  _checkPointActivated = false;
  // Awake before its icon is set, or the icon's own waking would start it over.
  node().SetActive(true);
  LevelCheckpointRewardIcon* icon = _rewardsDisplay.get();
  if (!reward) {
    if (icon) icon->SetAsStart();
    if (lineBG) lineBG->node().SetActive(true);
  } else {
    if (icon) {
      // Empty first: a reward that sets no icon must not keep what this pooled view showed for its last level.
      icon->Reset();
      icon->ShowCheckpointBlip(false);
      if (Label* label = icon->node().GetComponentInChildren<Label>()) label->node().SetActive(false);
    }
    if (reward->hasReward && icon) {
      // One kind of reward is shown even if several are filled in: weapons go before gems, and
      // gems before coins.
      if (!reward->weaponRewards.empty()) {
        SetWeaponReward(*reward, *icon, checkpointIndex);
      } else if (reward->gemReward > 0) {
        icon->SetAsGemReward(*reward, false, isLevelUnlocked);
      } else if (reward->coinReward > 0) {
        icon->SetAsCoinReward(*reward, false);
      }
    }
    if (isClaimed) {
      if (contentsGroup) contentsGroup->SetAlpha(1);
      // Comes after the icon's reward was chosen above, so that a claimed checkpoint ends up with
      // this look instead.
      if (icon) icon->SetAsNoReward();
      if (lineBG) lineBG->node().SetActive(true);
      if (lineFill) lineFill->SetFillAmount(localProgress);
    } else {
      // Lasts only for a dot not yet reached: with a progress of 0 or more, SetProgressValue()
      // below raises the alpha to 1.
      if (contentsGroup) contentsGroup->SetAlpha(RestingAlpha());
      if (lineBG) lineBG->node().SetActive(true);
    }
  }
  // Passed as completed and not animated, so that setting up a view never plays an activation.
  SetProgressValue(localProgress, true, false);

  if (next && lineParent && lineContents) {
    const std::optional<Vec2> from = CanvasPointOf(node(), target ? target->transform().position() : Vec2(0));
    const std::optional<Vec2> to = CanvasPointOf(node(), next->transform().position());
    if (from && to) {
      const Vec2 along = *to - *from;
      lineParent->node().transform().SetLocalRotation(AngleOf(along));
      const float scale = lineContents->node().transform().scale().x;
      RectTransform& contents = *lineContents;
      // The distance is measured on the canvas, while the size is in the line's own units, hence
      // the division by its scale. A distance of 100 at scale 0.5 with an offset of 10 at both
      // ends gives 100 / 0.5 - 20 = 180.
      contents.SetSize({Length(along) / (scale != 0 ? scale : 1) - 2 * lineOffset, contents.size().y});
    }
    lineParent->node().SetActive(true);
  } else if (lineParent) {
    lineParent->node().SetActive(false);
  }
  if (_display && _display->reference) {
    const SagaHill::HillReference* hill =
        SagaHill::instance() ? &SagaHill::instance()->GetHill(_display->reference->hillIndex) : nullptr;
    if (hill) {
      if (outline) outline->SetColor(hill->outline);
      if (bg) bg->SetColor(hill->fill);
    }
  }
  node().SetActive(true);
}

// Decides by what the player owns. Without a weapon of this type at the reward's star rating or
// higher, the weapon itself is shown; otherwise the icon turns to gems for an owned galaxy weapon
// and to coins for others. The first weapon of the reward alone counts, and if it can't be found
// the icon stays as Setup() reset it.
void HubLevelCheckpoint::SetWeaponReward(const CheckpointReward& reward, LevelCheckpointRewardIcon& rewardIcon,
                                         int checkPointIndex) {
  const WeaponReward& first = reward.weaponRewards.front();
  const auto weapon = WeaponController::GetWeapon(first.weaponIndex);
  if (!weapon) return;
  // The map offers the main profile's weapons, whichever garage was open last.
  Inventory& inventory = Inventory::mainInventory();
  if (!inventory.IsWeaponOfHigherOrEqualLevelOwned(weapon->weaponType, first.starRating())) {
    rewardIcon.SetAsWeaponReward(reward, checkPointIndex, true, !rewardIcon.IsBattlePassIcon());
    return;
  }
  const auto owned = inventory.GetAnyWeaponOfType(weapon->weaponType);
  const WeaponController* weapons = WeaponController::instance();
  if (owned && owned->isGalaxyWeapon() && weapons) {
    rewardIcon.SetAsGalaxyGemReward(weapons->galaxyWeaponUnlockGemAmount->Value(), false);
  } else {
    rewardIcon.SetAsCoinReward(reward, false);
  }
}

// Shows `localProgress` as the fill of the line after the dot, and its sign as the dot's state.
// Exactly 0 counts as reached: the dot turns complete while the line is still hidden. A negative
// value puts the dot back to its resting look, so it can be activated again later.
void HubLevelCheckpoint::SetProgressValue(float localProgress, bool wasCompleted, bool animate) {
  if (!lineFill || !dot) return;
  lineFill->node().SetActive(localProgress > 0);
  lineFill->SetFillAmount(localProgress);
  if (localProgress < 0) {
    dot->SetSprite(incompleteDotSprite);
    if (contentsGroup) contentsGroup->SetAlpha(RestingAlpha());
    _checkPointActivated = false;
    return;
  }
  dot->SetSprite(completeDotSprite);
  // Progress may be set many times while a bar fills; the flag lets the alpha and the activation
  // through on the first time a dot is reached.
  if (_checkPointActivated) return;
  _checkPointActivated = true;
  if (contentsGroup) contentsGroup->SetAlpha(1);
  if (animate && _rewardsDisplay && !wasCompleted) _rewardsDisplay->AnimateActivation(true, true);
}

// Has to follow Setup(), which stores whether the level is unlocked. A dot with a reward just
// loses its preview. One without shows the logo if another dot follows and the label if it stands
// alone.
void HubLevelCheckpoint::DisableBattlePass(const CheckpointReward* reward, bool isClaimedReward, Node* next) {
  if (bpPreview) bpPreview->SetActive(false);
  if (reward) return;
  if (bpLogo) bpLogo->node().SetActive(next != nullptr);
  if (_rewardsDisplay) {
    // An earlier Setup() with a reward may have switched the label off on this reused view, so
    // inactive ones are searched too.
    if (Label* label = _rewardsDisplay->node().GetComponentInChildren<Label>(Include::Inactive)) {
      label->node().SetActive(next == nullptr);
    }
  }
  if (!isClaimedReward && bpLogo) bpLogo->SetAlpha(_isLevelUnlocked ? 1 : lockedRewardAlpha);
}

// Run by the display that owns the dot, for dots that are switched on.
void HubLevelCheckpoint::OnUpdate() {
  if (!_target) return;
  if (const std::optional<Vec2> at = CanvasPointOf(node(), _target->transform().position())) PlaceOnCanvas(node(), *at);
}

// The node.

void HubLevelDisplay::Describe(Fields& fields) {
  fields("circleFill", _circleFill);
  fields("circleOutline", _circleOutline);
  fields("arrow", _arrow);
  fields("arrowContainer", _arrowContainer);
  fields("levelInfo", _levelInfo);
  fields("levelText", _levelText);
  fields("fullLevelText", _fullLevelText);
  fields("playIcon", _playIcon);
  fields("selectedCTAAnimator", _selectedCTAAnimator);
  fields("levelInfoGroup", _levelInfoGroup);
  fields("progressContainerGroup", _progressContainerGroup);
  fields("checkpointTemplate", _checkpointTemplate);
  fields("isUnlockable", _isUnlockable);
  fields.Action("Click", [this] { OnClick(); });
}

void HubLevelDisplay::Start() {
  // Lets UpdateDisplay() through. A reference handed over before this point was only stored, and
  // the call at the end of this method draws it.
  _hasInitialized = true;
  for (DragTrigger* trigger : node().GetComponentsInChildren<DragTrigger>(Include::Inactive)) {
    _triggers.push_back(trigger);
    trigger->EventDrag.Subscribe(this, &HubLevelDisplay::OnDrag);
    trigger->EventEndDrag.Subscribe(this, &HubLevelDisplay::OnEndDrag);
  }
  Localization::onLanguageChanged().Subscribe(this, &HubLevelDisplay::UpdateDisplay);
  UpdateDisplay();
}

void HubLevelDisplay::OnDestroy() {
  // The spin ends in a callback that works on this view, so its tween must not outlive it.
  if (_levelInfo) Tweens::Kill(_levelInfo->node());
  if (_arrowContainer) Tweens::Kill(_arrowContainer->node());
  for (const Ref<DragTrigger>& trigger : _triggers) {
    if (!trigger) continue;
    trigger->EventDrag.Unsubscribe(this);
    trigger->EventEndDrag.Unsubscribe(this);
  }
  Localization::onLanguageChanged().Unsubscribe(this);
}

// Moves this view to another level and anchor. The anchor it leaves has its button cleared, and
// the current level's look is undone before the redraw.
void HubLevelDisplay::SetReference(int number, const GameLevel* level, SagaLevelReference* anchor, LevelStatus status) {
  if (reference) reference->button = nullptr;
  levelNumber = number;
  gameLevel = level;
  reference = anchor;
  state = status;
  ResetButtonActivity();
  if (_hasInitialized) UpdateDisplay();
}

// Ends a running spin and puts colours and arrow back at once, with no fades. Clearing the flag
// matters for reuse: SetCurrentLevel() returns early while it is set.
void HubLevelDisplay::ResetButtonActivity() {
  _isCurrentLevel = false;
  if (_levelInfo) {
    Tweens::Kill(_levelInfo->node());
    _levelInfo->node().transform().SetLocalRotation(0);
    _levelInfo->node().transform().SetFlip(0);
  }
  const SagaHill* hill = SagaHill::instance();
  if (!hill || !reference) return;
  const SagaHill::HillReference& colours = hill->GetHill(reference->hillIndex);
  SetColour(_circleFill.get(), colours.fill);
  SetColour(_arrow.get(), colours.outline);
  SetColour(_circleOutline.get(), colours.outline);
  SetColour(_levelText.get(), colours.contents);
  SetColour(_fullLevelText.get(), colours.contents);
  SetColour(_playIcon.get(), colours.contents);
  if (_arrowContainer) {
    Tweens::Kill(_arrowContainer->node());
    _arrowContainer->node().transform().SetLocalScale(1);
    _arrowContainer->node().transform().SetAnchoredPosition(Vec2(0));
  }
}

void StyleNodeGroup(CanvasGroup* group, float alpha, bool isOn) {
  if (!group) return;
  group->SetAlpha(alpha);
  group->SetInteractable(isOn);
  group->SetBlocksPointer(isOn);
}

void NoteNodeDrag(bool& didDrag, const PointerEvent& event) {
  // Measured from where the press began, so a slow drag made of small steps still counts. Once the
  // flag is set the hill isn't told again until OnEndDrag() clears it.
  if (didDrag || !DPIHelper::IsDrag(event.position - event.pressPosition)) return;
  didDrag = true;
  if (SagaHill* hill = SagaHill::instance()) hill->SetMouseDragged();
}

void HubLevelDisplay::Style(CanvasGroup* group, float alpha, bool isOn) { StyleNodeGroup(group, alpha, isOn); }

void HubLevelDisplay::UpdateDisplay() {
  if (!_hasInitialized || !reference) return;
  const std::string name = ToUpper(AreaProgress::GetLocalizedAreaName(reference->hillIndex));
  if (_levelText) _levelText->SetText(name);
  if (_fullLevelText) _fullLevelText->SetText(name);
  switch (state) {
    // Neither the locked nor the unlocking look takes input; for an unlocking node, the flag from
    // content decides whether its info is dimmed.
    case LevelStatus::Locked:
      Style(_levelInfoGroup.get(), 0.5f, false);
      Style(_progressContainerGroup.get(), 1, false);
      break;
    case LevelStatus::Unlocking:
      Style(_levelInfoGroup.get(), _isUnlockable ? 0.5f : 1, false);
      Style(_progressContainerGroup.get(), 1, false);
      break;
    default:
      Style(_levelInfoGroup.get(), 1, true);
      Style(_progressContainerGroup.get(), 1, true);
      break;
  }
  LevelController* levels = LevelController::instance();
  // Without a controller this binds to an empty temporary, which lives as long as the reference
  // does.
  const std::vector<float>& progress = levels ? levels->levelProgress() : std::vector<float>{};
  const int index = levelNumber - 1;
  // Level numbers start at 1 and the list at 0. A level with no entry gets -1, which leaves even
  // its first dot unreached.
  SetupCheckpoints(index >= 0 && index < static_cast<int>(progress.size()) ? progress[index] : -1);
}

int HubLevelDisplay::MainRewardCount() const { return gameLevel ? gameLevel->GetRewardsLength() : 0; }

void HubLevelDisplay::SetupCheckpoints(float p) {
  const int m = MainRewardCount();
  // Dot 0 is the start and dot k stands for reward k - 1, so 3 rewards take 4 dots. None or one
  // takes a single dot.
  const int count = m == 1 ? 1 : m + 1;
  LevelController* levels = LevelController::instance();
  // True for the level whose gain is still to be animated. Its dots are then set up at the old
  // progress, from which SetProgress() can carry them to the new one.
  const bool replay = levels && levelNumber == levels->progressAnimationLevelNumber &&
                      p >= levels->oldProgressValueForAnimation && levels->animateProgressBarOnEndGame;
  const float o = replay ? levels->oldProgressValueForAnimation : 0;
  const std::vector<Ref<Node>>& sites = reference->checkpointReferences;
  if (count > static_cast<int>(sites.size())) {
    Log::Warning("[HubLevelDisplay] Level {} has {} dots and its anchor places {}: the rest are left out", levelNumber,
                 count, sites.size());
  }
  const int shown = std::min(count, static_cast<int>(sites.size()));
  for (int k = 0; k < shown; ++k) {
    if (k >= static_cast<int>(_hubCheckpoints.size())) {
      if (!_checkpointTemplate) break;
      HubLevelCheckpoint& created = Instantiate(*_checkpointTemplate, {.parent = node().parent()});
      created.Initialize(*this);
      // Under the nodes, which are drawn after it.
      created.node().SetSiblingIndex(0);
      _hubCheckpoints.push_back(&created);
    }
    HubLevelCheckpoint& checkpoint = *_hubCheckpoints[k];
    checkpoint.Initialize(*this);
    // Both branches use one rule on different values. At 1.4, dot 0 gets 1, dot 1 gets 0.4 and dot
    // 2 gets -0.6, which is not reached.
    const float local = replay ? (k + 1 <= o ? 1 : o - k) : (p >= k + 1 ? 1 : p - k);
    // A replay takes the dots below the old value as claimed, whatever the saved progress says by
    // now: at 2 these are dots 0 and 1.
    const bool claimed = replay ? k < o : (k > 0 && levels && levels->progress().IsRewardClaimed(levelNumber, k - 1));
    // Lives for this turn of the loop, while the two calls below get a pointer to it; neither may
    // keep that pointer.
    std::optional<CheckpointReward> reward;
    if (k > 0 && gameLevel) reward = gameLevel->GetCheckpointReward(k - 1, false);
    Node* next = k + 1 < shown ? sites[k + 1].get() : nullptr;
    checkpoint.Setup(sites[k].get(), next, reward ? &*reward : nullptr, local, claimed, k,
                     state != LevelStatus::Locked);
    checkpoint.DisableBattlePass(reward ? &*reward : nullptr, claimed, next);
  }
  // Dots left from a level with more checkpoints are switched off and kept for later.
  // SetProgress() relies on this, as it stops at the first inactive dot.
  for (size_t k = shown; k < _hubCheckpoints.size(); ++k) {
    if (_hubCheckpoints[k]) _hubCheckpoints[k]->node().SetActive(false);
  }
}

// Applies a progress value to the dots already set up, by the same rule as SetupCheckpoints(): at
// 2.25, dots 0 and 1 are complete and dot 2 gets 0.25.
void HubLevelDisplay::SetProgress(float v, bool isAnimate) {
  if (_hubCheckpoints.empty() || !reference) return;
  const int m = MainRewardCount();
  for (int k = 0; k <= m && k < static_cast<int>(_hubCheckpoints.size()); ++k) {
    if (!_hubCheckpoints[k] || !_hubCheckpoints[k]->node().activeSelf()) break;
    const bool completed = v >= k + 1;
    _hubCheckpoints[k]->SetProgressValue(completed ? 1 : v - k, completed, isAnimate);
  }
}

void HubLevelDisplay::PlayColouring(bool isCurrent) {
  const SagaHill* hill = SagaHill::instance();
  if (!hill || !reference) return;
  const SagaHill::HillReference& colours = hill->GetHill(reference->hillIndex);
  TweenColour(_circleFill.get(), colours.fill);
  TweenColour(_arrow.get(), colours.outline);
  TweenColour(_circleOutline.get(), colours.outline);
  TweenColour(_levelText.get(), colours.contents);
  TweenColour(_fullLevelText.get(), colours.contents);
  TweenColour(_playIcon.get(), colours.contents);
  if (!_arrowContainer) return;
  Node& arrow = _arrowContainer->node();
  // Also ends the arrow tween that SetCurrentLevel() or SetInactiveButton() started; the scale
  // below heads for the same size.
  Tweens::Kill(arrow);
  if (!isCurrent) UiTweens::AnchoredMove(arrow, Vec2(0), COLOUR_SECONDS);
  Tweens::Scale(arrow, isCurrent ? ARROW_CURRENT_SCALE : 1, ARROW_SECONDS);
}

// Gives the node the current level's look. When animated, the body spins first and the colours
// fade once the spin is over; otherwise the fade starts at once.
void HubLevelDisplay::SetCurrentLevel(bool animate) {
  if (_isCurrentLevel) return;
  if (animate && _levelInfo) {
    SoundManager::PlaySound("levelunlock", false);
    if (_arrowContainer) Tweens::Scale(_arrowContainer->node(), ARROW_CURRENT_SCALE, ARROW_SECONDS);
    Node& body = _levelInfo->node();
    Tweens::Kill(body);
    Tweens::Flip(body, 360, SPIN_SECONDS)
        .OnComplete(
            [this] {
              // A full turn looks the same as none, and going back to 0 lets the next spin run its
              // whole way again.
              if (_levelInfo) _levelInfo->node().transform().SetFlip(0);
              PlayColouring(true);
            },
            this);
  } else {
    if (_levelInfo) _levelInfo->node().transform().SetFlip(0);
    PlayColouring(true);
  }
  if (_levelText) _levelText->node().SetActive(true);
  if (_playIcon) _playIcon->node().SetActive(true);
  if (_fullLevelText) _fullLevelText->node().SetActive(false);
  if (_selectedCTAAnimator) _selectedCTAAnimator->SetComponentEnabled(true);
  // Set without waiting for the spin, so that a second call during it doesn't start the spin and
  // sound over.
  _isCurrentLevel = true;
}

void HubLevelDisplay::SetInactiveButton(bool animate) {
  if (_isCurrentLevel) {
    if (animate) {
      // Ends a spin still under way, whose completion would colour the node as the current one.
      if (_levelInfo) Tweens::Kill(_levelInfo->node());
      if (_arrowContainer) Tweens::Scale(_arrowContainer->node(), 1, ARROW_SECONDS);
    } else if (_levelInfo) {
      _levelInfo->node().transform().SetFlip(0);
    }
    PlayColouring(false);
    _isCurrentLevel = false;
  }
  // Done even if the node was not current: ResetButtonActivity() clears the flag without touching
  // these parts, so a reused view may still show them.
  if (_levelText) _levelText->node().SetActive(false);
  if (_playIcon) _playIcon->node().SetActive(false);
  if (_fullLevelText) _fullLevelText->node().SetActive(true);
  if (_selectedCTAAnimator) _selectedCTAAnimator->SetComponentEnabled(false);
}

void HubLevelDisplay::OnUpdate() {
  if (!reference) return;
  // Set anew at every update, because the node lives on the canvas while its anchor belongs to the
  // hill's world.
  if (const std::optional<Vec2> at = CanvasPointOf(node(), reference->position())) PlaceOnCanvas(node(), *at);
  for (const Ref<HubLevelCheckpoint>& checkpoint : _hubCheckpoints) {
    if (checkpoint && checkpoint->node().activeSelf()) checkpoint->OnUpdate();
  }
}

void HubLevelDisplay::SelectLevel() {
  // The selection changes before the map is told to update its buttons, so that the update can
  // find the new level.
  if (LevelController* levels = LevelController::instance()) levels->SetSelectedLevel(levelNumber);
  if (const auto ui = UIController::instance()) {
    if (const Ref<SagaMapScreen> map = ui->screenSagaMap<SagaMapScreen>()) map->UpdateButtonStates(false);
  }
}

// The first tap on an open level selects it; a tap on the node that is already current goes on to
// the garage. A tap that was part of a drag does nothing.
void HubLevelDisplay::OnClick() {
  if (_didDrag || !reference) return;
  if (state == LevelStatus::Locked) return;
  if (!_isCurrentLevel) return SelectLevel();
  StateController::SetEventMode(false);
  if (const auto ui = UIController::instance()) ui->SetActiveScreen(ScreenType::MainGarage);
}

void HubLevelDisplay::OnDrag(const PointerEvent& event) { NoteNodeDrag(_didDrag, event); }

// The flag holds until the drag ends, so a click that arrives before this is still ignored by
// OnClick().
void HubLevelDisplay::OnEndDrag(const PointerEvent&) { _didDrag = false; }

}  // namespace sv
