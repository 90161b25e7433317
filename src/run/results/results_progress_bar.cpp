/*
 * Lays out a bar with one chest per checkpoint and drives it by a progress that runs from 0 at the
 * left edge of the fill to 1 at the last chest. `Initialize` has to come first: it sizes the fill,
 * builds the chests and stores the starting point that the later placements use. `SetProgress`
 * then moves the fill, indicator and distance and pops the chests it passes, while
 * `SnapToTargetValue` goes straight to the final values. The chest components hold their reward
 * and icon, and are opened or closed by the bar.
 */
#include "run/results/results_progress_bar.h"

#include "core/controllers/state_controller.h"
#include "core/helpers/number_format.h"
#include "core/tunables/variables.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "map/level_checkpoint_reward_icon.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "ui/localization/sv_localization.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

constexpr float CHEST_POP_SECONDS = 0.5f;
constexpr float CLOSED_ALPHA = 0.5f;
constexpr float CLOSED_SCALE = 0.75f;

const GameLevel* SelectedLevel() {
  const LevelController* levels = LevelController::instance();
  return levels ? levels->selectedGameLevel : nullptr;
}

bool IsInfiniteLevel() {
  const LevelController* levels = LevelController::instance();
  return levels && levels->currentLevelManager && levels->currentLevelManager->isInfinite();
}

std::string Metres(int metres) { return ToCommaString(metres) + SVLocalization::GetTranslation("DISTANCE_UNIT"); }

void SetIconAlpha(const ProgressChest& chest, float alpha) {
  if (chest.rewardsDisplay && chest.rewardsDisplay->canvasGroup()) chest.rewardsDisplay->canvasGroup()->SetAlpha(alpha);
}

}  // namespace

SV_COMPONENT(ProgressChest);
SV_COMPONENT(ResultsProgressBar);

void ProgressChest::OnCreate() {
  container = RectTransform::Of(node());
  rewardsDisplay = node().GetComponentInChildren<LevelCheckpointRewardIcon>(Include::Inactive);
}

// Shows one kind of reward, tried in the order weapon, gems, coins: a reward with both a weapon
// and gems goes by its weapon. If none applies, the icon is left as it was.
ProgressChest& ProgressChest::Initialize(const CheckpointReward& reward, int checkpointPosition) {
  rewardInstance = reward;
  LevelCheckpointRewardIcon* icon = rewardsDisplay.get();
  if (!icon) return *this;
  if (!reward.weaponRewards.empty()) {
    const WeaponReward& first = reward.weaponRewards.front();
    const auto weapon = WeaponController::GetWeapon(first.weaponIndex);
    Inventory& inventory = Inventory::activeInventory();
    // A weapon already owned at this level or higher is shown as what replaces it: gems if the
    // owned one is a galaxy weapon, otherwise coins. Only the first weapon of the reward is looked
    // at.
    if (weapon && inventory.IsWeaponOfHigherOrEqualLevelOwned(weapon->weaponType, first.starRating())) {
      const auto owned = inventory.GetAnyWeaponOfType(weapon->weaponType);
      const WeaponController* weapons = WeaponController::instance();
      if (owned && owned->isGalaxyWeapon() && weapons) {
        icon->SetAsGalaxyGemReward(weapons->galaxyWeaponUnlockGemAmount->Value(), true);
      } else {
        icon->SetAsCoinReward(reward, true);
      }
    } else {
      icon->SetAsWeaponReward(reward, checkpointPosition, false, true);
    }
  } else if (reward.gemReward > 0) {
    icon->SetAsGemReward(reward, true, true);
  } else if (reward.coinReward > 0) {
    icon->SetAsCoinReward(reward, true);
  }
  return *this;
}

void ProgressChest::SetAsOpened() {
  SetIconAlpha(*this, 1);
  if (container) container->transform().SetLocalScale(1);
}

void ProgressChest::SetAsClosed() {
  SetIconAlpha(*this, CLOSED_ALPHA);
  if (container) container->transform().SetLocalScale(CLOSED_SCALE);
}

void ResultsProgressBar::Describe(Fields& fields) {
  fields("fillRoot", fillRoot);
  fields("oldProgressIndicator", oldProgressIndicator);
  fields("boulderIndicator", boulderIndicator);
  fields("previousDistanceText", previousDistanceText);
  fields("distanceText", distanceText);
  fields("currentFill", currentFill);
  fields("chest", chest);
  fields("arrowTransform", arrowTransform);
}

void ResultsProgressBar::OnEnable() {
  if (fillRoot) fillRoot->transform().SetLocalPosition(Vec2(0));
}

int ResultsProgressBar::targetDistance() const {
  // `IsInfiniteLevel` is true only when there is a controller, so the instance needs no second
  // test.
  if (IsInfiniteLevel()) return RoundToInt(LevelController::instance()->ComputeDistanceTravelledInfiniteLevel());
  const GameLevel* level = SelectedLevel();
  return level ? FloorToInt(level->ComputeDistanceFromProgress(_newRelativeProgress)) : 0;
}

// The point at share `t` of the way from `start` to the last chest. From x 100 to a chest at x
// 900, a share of 0.25 gives 300. The share is not clamped, and without a chest the result is
// `start`.
Vec2 ResultsProgressBar::Along(Vec2 start, float t) const {
  const Vec2 end = chest ? chest->transform().position() : start;
  return start + (end - start) * t;
}

void ResultsProgressBar::Initialize(float oldProgress, float newProgress, float newRelativeProgress) {
  if (!fillRoot || !chest) return Log::Warning("[ResultsProgressBar] The bar has no fill root or chest.");
  // Read only while the field holds 1000, so that another width found here survives the resizing
  // below. Otherwise the next call would take the widened fill for its starting width. A fill with
  // no width of its own counts as 1000.
  if (_startingFillWidth == 1000) _startingFillWidth = fillRoot->sizeDelta().x > 0 ? fillRoot->sizeDelta().x : 1000;
  _fillRootScroll = fillRoot->node().GetComponentInParent<ScrollView>();
  _oldProgress = oldProgress;
  _newProgress = newProgress;
  _newRelativeProgress = newRelativeProgress;
  // Back to 0, so that the chests can pop again in a new run of the bar.
  _previousUpdateProgress = 0;
  if (currentFill) currentFill->SetFillAmount(0);

  const GameLevel* level = SelectedLevel();
  // An infinite level gets a chest for each checkpoint begun: a relative progress of 2.3 gives 3.
  int count = IsInfiniteLevel() ? static_cast<int>(std::ceil(newRelativeProgress))
                                : (level ? static_cast<int>(level->totalProgress()) : 0);
  // At least one, because the template chest itself always stands at the end of the bar.
  count = std::max(count, 1);
  _numChests = count;

  Vec2 size = fillRoot->sizeDelta();
  // Up to the cap the chests share the starting width. Beyond it each further chest adds one gap,
  // so two over the cap widen the fill by two gaps, and scrolling is switched on.
  size.x = count <= CAP_SOFT_NUM_CHEST ? _startingFillWidth
                                       : _startingFillWidth + (count - CAP_SOFT_NUM_CHEST) * CHEST_GAP_WIDTH;
  fillRoot->SetSizeDelta(size);
  if (_fillRootScroll) _fillRootScroll->SetEnabled(count > CAP_SOFT_NUM_CHEST);
  fillRoot->transform().SetLocalPosition(Vec2(0));

  // Comes after the resizing, because the chests are placed by the bounds of the fill.
  BuildChests(count);

  _fillStartPosition = fillRoot->worldBounds().min;
  // Takes the chest's height, so that the indicators travel level with the chests.
  _fillStartPosition.y = chest->transform().position().y;
  if (_fillRootScroll) _fillRootScroll->SetNormalizedPosition(0);
  // The chest copies have just been added, so both indicators are moved behind them in the sibling
  // order.
  if (oldProgressIndicator) oldProgressIndicator->node().SetAsLastSibling();
  if (boulderIndicator) boulderIndicator->node().SetAsLastSibling();

  if (oldProgressIndicator && previousDistanceText) {
    // An infinite level shows no earlier mark, nor does a level without earlier progress.
    const bool showOld = oldProgress > 0 && !IsInfiniteLevel() && level;
    oldProgressIndicator->node().SetActive(showOld);
    previousDistanceText->node().SetActive(showOld);
    if (showOld) {
      oldProgressIndicator->transform().SetPosition(Along(_fillStartPosition, oldProgress));
      previousDistanceText->SetText(Metres(FloorToInt(level->ComputeDistanceFromNormalizedProgress(oldProgress))));
    }
  }
  if (boulderIndicator) boulderIndicator->transform().SetPosition(_fillStartPosition);
  if (distanceText) distanceText->SetText(Metres(0));
}

// Rebuilds the row from the template, which serves as the last chest and is therefore never in
// `_copies` or destroyed. With 4 chests between x 0 and x 800, the copies stand at 200, 400 and
// 600 and the template at 800.
void ResultsProgressBar::BuildChests(int count) {
  for (const Ref<Node>& copy : _copies) {
    if (copy) Destroy(*copy);
  }
  _copies.clear();
  // Cleared along with the copies, as its entries point at their components.
  checkpointChests.clear();
  const Vec2 start = fillRoot->worldBounds().min;
  const Vec2 end = chest->transform().position();
  const GameLevel* level = SelectedLevel();
  LevelController* levels = LevelController::instance();
  for (int i = 0; i < count; ++i) {
    Node* node = chest.get();
    if (i < count - 1) {
      node = &Instantiate(*chest, {.parent = chest->parent()});
      node->SetName(chest->name() + "_" + std::to_string(i));
      const float t = static_cast<float>(i + 1) / count;
      node->transform().SetPosition({start.x + (end.x - start.x) * t, end.y});
      _copies.push_back(node);
    }
    ProgressChest* progressChest = node->GetComponent<ProgressChest>();
    if (!progressChest) progressChest = &node->AddComponent<ProgressChest>();
    if (level) progressChest->Initialize(level->GetCheckpointReward(i, false), i);
    bool claimed = false;
    if (levels) {
      // Event rewards are claimed by index alone, those of a level by level number and index.
      claimed = StateController::isEventMode() ? levels->progress().IsEventRewardClaimed(i)
                                               : levels->progress().IsRewardClaimed(levels->selectedLevelNumber, i);
    }
    // Either state is set outright, since the template may still have the scale and alpha of an
    // earlier showing.
    claimed ? progressChest->SetAsOpened() : progressChest->SetAsClosed();
    checkpointChests.push_back(progressChest);
  }
}

// Meant for rising values: if the progress falls, the chests above the lower value can pop a
// second time.
void ResultsProgressBar::SetProgress(float p) {
  if (!fillRoot) return;
  // How much wider the fill is than at the start, capped at 1. A fill widened from 1000 to 1500
  // gives 0.5, so the scroll position below is the progress less 0.25: it stays at 0 up to 0.25
  // and reaches 0.5 at 0.75. From double width on it equals the progress.
  const float extra = Clamp01((fillRoot->sizeDelta().x - _startingFillWidth) / _startingFillWidth);
  if (_fillRootScroll && _fillRootScroll->enabled()) {
    _fillRootScroll->StopMovement();
    _fillRootScroll->SetNormalizedPosition(std::max(0.0f, p - (1 - extra) / 2));
  }
  if (currentFill) currentFill->SetFillAmount(p);
  if (boulderIndicator && distanceText) {
    boulderIndicator->transform().SetPosition(Along(_fillStartPosition, p));
    // Scales the count so that it reaches the target just as the bar reaches its new progress.
    // With a new progress of 0.5 and a target of 300 metres, the bar at 0.25 reads 150. A new
    // progress of 0 keeps it at 0 and avoids the division.
    const float share = _newProgress > 0 ? p / _newProgress : 0;
    distanceText->SetText(Metres(FloorToInt(share * targetDistance())));
  }
  const int count = static_cast<int>(checkpointChests.size());
  for (int i = 0; i < count; ++i) {
    const float f = static_cast<float>(i + 1) / count;
    ProgressChest* progressChest = checkpointChests[i].get();
    // A chest pops in the one update that reaches or crosses its share. With 4 chests, a step from
    // 0.2 to 0.55 pops those at 0.25 and 0.5, and the next step leaves them alone.
    if (!progressChest || p < f || f <= _previousUpdateProgress) continue;
    if (progressChest->container) {
      Tweens::Scale(progressChest->container->node(), 1, CHEST_POP_SECONDS).SetEase(Ease::OutElastic);
    }
    if (progressChest->rewardsDisplay) {
      progressChest->rewardsDisplay->ShowCheckpointBlip(true);
      progressChest->rewardsDisplay->AnimateActivation(false, true);
    }
  }
  _previousUpdateProgress = p;
}

// Sets the end state without pops or scrolling. It leaves `_previousUpdateProgress` as it is, so a
// later `SetProgress` could still pop chests that were shown here.
void ResultsProgressBar::SnapToTargetValue() {
  if (currentFill) currentFill->SetFillAmount(_newProgress);
  if (distanceText) distanceText->SetText(Metres(targetDistance()));
  if (boulderIndicator) boulderIndicator->transform().SetPosition(Along(_fillStartPosition, _newProgress));
  if (oldProgressIndicator) oldProgressIndicator->transform().SetPosition(Along(_fillStartPosition, _oldProgress));
  const int count = static_cast<int>(checkpointChests.size());
  for (int i = 0; i < count; ++i) {
    ProgressChest* progressChest = checkpointChests[i].get();
    // Uses the same shares as `SetProgress`, and a chest exactly at the new progress counts as
    // reached: at 0.5 the first 2 of 4 are shown open.
    if (!progressChest || static_cast<float>(i + 1) / count > _newProgress) continue;
    SetIconAlpha(*progressChest, 1);
    if (progressChest->container) progressChest->container->transform().SetLocalScale(1);
    if (progressChest->rewardsDisplay) progressChest->rewardsDisplay->ShowCheckpointBlip(true);
  }
}

}  // namespace sv
