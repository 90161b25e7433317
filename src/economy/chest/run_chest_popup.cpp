/*
 * Opens one chest over several reward bundles, pays them out once and may then offer to multiply
 * them. Show resets the state and either opens the chest by itself after a short delay or waits
 * for a tap that asks for a key. OpeningRoutine merges the bundles into _reward, grants that,
 * builds its tiles and plays the reveal; OnAnimationComplete then brings up the finish buttons and
 * the offer. _isOpen, _isAnimating and _didMultiplyContents gate these stages, so taps at the
 * wrong moment do nothing. _reward stays unchanged after the grant, since the multiplier works
 * from its amounts.
 */
#include "economy/chest/run_chest_popup.h"

#include "core/controllers/state_controller.h"
#include "core/helpers/deferred_calls.h"
#include "core/helpers/number_format.h"
#include "core/tunables/variables.h"
#include "economy/chest/run_chest_controller.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_item.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/energy/energy_controller.h"
#include "economy/rewards/reward_grant.h"
#include "economy/rewards/reward_tiles.h"
#include "economy/shards/shard.h"
#include "economy/shards/shard_helper.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "garage/model/inventory.h"
#include "liveops/notifications/notification_controller.h"
#include "liveops/pass/battle_pass_controller.h"
#include "run/level_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/store/iap_upsell_popup.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

constexpr float AUTO_OPEN_DELAY = 0.5f;
constexpr float UNLOCK_MOVE_SECONDS = 0.35f;

int Value(const std::shared_ptr<IntVariable>& variable, int fallback) {
  return variable ? variable->Value() : fallback;
}

void SetShown(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

using RewardTiles::SetLabel;

}  // namespace

SV_COMPONENT(ChestSprite);
SV_COMPONENT(RunChestPopup);

void ChestSprite::Describe(Fields& fields) {
  fields("image", image);
  fields("sparkles", _sparkles);
  fields("enableSparklesForIndexes", _enableSparklesForIndexes);
  fields("keyGroup", _keyGroup);
}

void ChestSprite::ForceSetSprite(const Sprite& sprite, float alpha) {
  if (!image) return;
  image->SetSprite(sprite);
  Color color = image->color();
  color.a = alpha;
  image->SetColor(color);
}

// _keyRest is taken on the first use only. Read again later, it would be the sunken position, and
// the key would start KEY_DROP lower each time.
void ChestSprite::PlayUseKey() {
  if (!_keyGroup) return;
  Node& key = _keyGroup->node();
  // The key starts where it is authored, in the lock, and sinks out of it as it fades.
  if (!_keyRest) _keyRest = key.transform().anchoredPosition();
  // A fade or drop left over from an earlier use would go on pulling at the key after it is put
  // back, so it ends first.
  Tweens::Kill(key);
  ShowKey();
  key.transform().SetAnchoredPosition(*_keyRest);
  UiTweens::Fade(*_keyGroup, 0, KEY_FADE_SECONDS).SetEase(Ease::OutQuad);
  UiTweens::AnchoredMove(key, *_keyRest - Vec2(0, KEY_DROP), KEY_DROP_SECONDS).SetEase(Ease::OutCubic);
}

void ChestSprite::HideKey() {
  if (!_keyGroup) return;
  _keyGroup->SetAlpha(0);
  _keyGroup->node().SetActive(false);
}

void ChestSprite::ShowKey() {
  if (!_keyGroup) return;
  _keyGroup->node().SetActive(true);
  _keyGroup->SetAlpha(1);
}

void RunChestPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("chestImage", _chestImage);
  fields("closedChestSprite", _closedChestSprite);
  fields("openChestSprite", _openChestSprite);
  fields("titleText", _titleText);
  fields("gemsButton", _gemsButton);
  fields("gemButtonText", _gemButtonText);
  fields("gemCostText", _gemCostText);
  fields("gemsBattlePassButton", _gemsBattlePassButton);
  fields("gemsBattlePassButtonText", _gemsBattlePassButtonText);
  fields("closeButton", _closeButton);
  fields("tapAnywhereText", _tapAnywhereText);
  fields("chestProgressContainer", _chestProgressContainer);
  fields("chestMultiplierText", _chestMultiplierText);
  fields("chestMultiplierParticles", _chestMultiplierParticles);
  fields("chestLevelFill", _chestLevelFill);
  fields("chestLevelParticles", _chestLevelParticles);
  fields("chestLevelText", _chestLevelText);
  fields("runChestLevel", _runChestLevel);
  fields("openButton", _openButton);
  fields("openButtonPartial", _openButtonPartial);
  fields("finishButtons", _finishButtons);
  fields("multiplierButtons", _multiplierButtons);
  fields("continueDelay", _continueDelay);
  fields("continueButton", _continueButton);
  fields("continueTimerFill", _continueTimerFill);
  fields("gemCost", _gemCost);
  fields("gemMultiplier", _gemMultiplier);
  fields("battlePassGemsReward", _battlePassGemsReward);
  fields("gemMultiplierLocVariable", _gemMultiplierLocVariable);
  fields("contents", _contents);
  fields("rewardsBG", _rewardsBG);
  fields("rewardsScrollRect", _rewardsScrollRect);
  fields("rewardsContainer", _rewardsContainer);
  fields("contentsChestAnimationPosition", _contentsChestAnimationPosition);
  fields("shardTemplate", _shardTemplate);
  fields("weaponTemplate", _weaponTemplate);
  fields("cosmeticTemplate", _cosmeticTemplate);
  fields("energyTemplate", _energyTemplate);
  fields("gemsTemplate", _gemsTemplate);
  fields("coinsTemplate", _coinsTemplate);
  fields("chestImageOffset", _chestImageOffset);
  fields("chestImageScale", _chestImageScale);
  fields("chestProgressOffset", _chestProgressOffset);
  fields("rewardShowDuration", _rewardShowDuration);
  fields("centerParticles", _centerParticles);
  fields("leftParticles", _leftParticles);
  fields("rightParticles", _rightParticles);
  fields("rewardBlocker", _rewardBlocker);
  fields.Action("OpenChest", [this] { OpenChest(); });
  fields.Action("SpendGems", [this] { SpendGems(); });
  fields.Action("RewardGems", [this] { RewardGems(); });
  fields.Action("Hide", [this] { Hide(); });
  fields.Action("HideWithConfirmation", [this] { HideWithConfirmation(); });
  fields.Action("SpeedUpCurrentAnimation", [this] { SpeedUpCurrentAnimation(); });
  fields.Action("SkipCurrentAnimation", [this] { SkipCurrentAnimation(); });
}

void RunChestPopup::Show(const RectTransform* origin, std::vector<LootboxReward> staticRewards, bool requireEnergy,
                         bool offerUpgrade, std::string placement, std::function<void()> onClaim,
                         std::function<void()> onClose) {
  _multiplyType = MultiplyType::NONE;
  _awardedCoins = 0;
  _awardedGems = 0;
  _didMultiplyContents = false;
  _hasGiven = false;
  _isOpen = false;
  _isAnimating = false;
  SetShown(_tapAnywhereText, false);
  _offerUpgrade = offerUpgrade;
  _continueTimeLeft = -1;

  if (_gemMultiplierLocVariable) _gemMultiplierLocVariable->SetValue(std::to_string(Value(_gemMultiplier, 2)));
  if (_gemButtonText) _gemButtonText->SetText(SVLocalization::GetTranslation("RUN_CHEST_2X_GEM"));
  if (_gemCostText) _gemCostText->SetText("<sprite=1>" + std::to_string(Value(_gemCost, 0)));

  SetShown(_finishButtons, false);
  SetShown(_multiplierButtons, false);
  SetShown(_openButton, false);
  if (_rewardsScrollRect) _rewardsScrollRect->SetEnabled(false);
  if (_contents) {
    // Read before the contents are moved; AnimateContents slides them back to this position after
    // the reveal.
    _rewardsFinalPosition = _contents->anchoredPosition();
    _contents->SetAnchoredPosition(_contentsChestAnimationPosition);
  }
  // _isAutoOpen keeps how the chest was shown, while _requireEnergy can be cleared later by a key.
  // OpeningRoutine needs the former to know whether the chest sits at its offset.
  _isAutoOpen = !requireEnergy;
  SetShown(_closeButton, requireEnergy);
  SetShown(_openButtonPartial, requireEnergy);
  if (_chestImage) {
    Node& chest = _chestImage->node();
    chest.SetActive(true);
    // Ends what is left of an earlier opening, whose last steps would shrink and hide the chest
    // again.
    Tweens::Kill(chest);
    chest.transform().SetLocalRotation(0);
    if (requireEnergy) {
      if (_contents) _contents->SetAnchoredPosition(_contentsChestAnimationPosition + _chestImageOffset);
      chest.transform().SetAnchoredPosition(_chestImageOffset);
      chest.transform().SetLocalScale(_chestImageScale);
    } else {
      chest.transform().SetAnchoredPosition(Vec2(0));
      chest.transform().SetLocalScale(1);
    }
    _chestImage->ForceSetSprite(_closedChestSprite, 1);
  }

  _staticRewards = std::move(staticRewards);
  ValidateRewards();
  _placement = std::move(placement);
  _onClaim = std::move(onClaim);
  _onClose = std::move(onClose);
  _requireEnergy = requireEnergy;

  RunChestController* chestLevel = RunChestController::instance();
  // With no controller the level is 1, which adds no shards, as GetNumShardRewards starts at level
  // 3.
  _chestLevel = chestLevel ? chestLevel->level : 1;
  _rarity = Rarity::Common;
  if (_runChestLevel) _runChestLevel->SetValue(std::to_string(_chestLevel));
  if (_chestLevelText) {
    _chestLevelText->SetText("<size=65%>" + SVLocalization::GetTranslation("CHEST_LEVEL") + "</size>");
  }
  if (_chestImage) _chestImage->HideKey();

  if (origin) {
    node().SetActive(true);
    FadeInOverlay();
    ScalePopupFromTransform(*origin);
    SoundManager::SetMusicVolume(POPUP_MUSIC_VOLUME);
  } else {
    OpenPopup("run_chest");
  }
  // OpenChest checks that the popup is still open, so closing it within the delay makes the call
  // do nothing.
  if (!requireEnergy) CallInSeconds(*this, AUTO_OPEN_DELAY, [this] { OpenChest(); });
}

// Takes out weapons whose type is already owned at the same or a higher level. When the inventory
// also holds that type at the galaxy tier, gems go into the same bundle instead: two such weapons
// at, say, 50 gems each raise gemReward by 100. A weapon index that finds no weapon is kept as it
// is. This must run before PrepareRewards, which merges the bundles, and GiveContents, which
// reports them.
void RunChestPopup::ValidateRewards() {
  const WeaponController* weapons = WeaponController::instance();
  Inventory& inventory = Inventory::activeInventory();
  std::vector<LootboxReward> validated;
  bool anyReplaced = false;
  for (size_t index = 0; index < _staticRewards.size(); ++index) {
    const LootboxReward& bundle = _staticRewards[index];
    std::vector<WeaponReward> kept;
    int extraGems = 0;
    for (const WeaponReward& reward : bundle.weapons) {
      const auto weapon = WeaponController::GetWeapon(reward.weaponIndex);
      if (!weapon || !inventory.IsWeaponOfHigherOrEqualLevelOwned(weapon->weaponType, reward.starRating())) {
        kept.push_back(reward);
        continue;
      }
      if (inventory.GetWeaponOfTypeTier(weapon->weaponType, Weapon::GALAXY_WEAPON_TIER_NUMBER) && weapons) {
        const int gems = weapons->galaxyWeaponUnlockGemAmount->Value();
        extraGems = SaturatingAdd(extraGems, gems);
        Log::Info("[RunChestPopup] Already own weapon of higher tier: {}. Handing out {} gems instead",
                  weapon->unlocalizedItemName, gems);
      }
    }
    if (kept.size() == bundle.weapons.size()) {
      validated.push_back(bundle);
      continue;
    }
    // Copying the bundle first carries over its other fields, isOneTimeReward among them, which
    // GiveContents reads.
    LootboxReward replacement = bundle;
    replacement.weapons = std::move(kept);
    replacement.gemReward = SaturatingAdd(bundle.gemReward, extraGems);
    Log::Info("[RunChestPopup] Replacing: {}) {}", index, replacement.weapons.size());
    validated.push_back(std::move(replacement));
    anyReplaced = true;
  }
  // The list is swapped only after the loop, since `bundle` refers into _staticRewards.
  if (anyReplaced) _staticRewards = std::move(validated);
}

// Opens at once when no key is needed; otherwise it puts up the key's popup, whose close reports
// false, and the chest stays closed.
void RunChestPopup::OpenChest() {
  if (_isOpen || !isOpen()) return;
  if (!_requireEnergy) return ActuallyOpenChest();
  const auto upsell = PopupController::instance()->iapUpsellPopup();
  if (!upsell) return Log::Error("[RunChestPopup] No upsell to offer a key in.");
  // Nothing is sold, so the key's popup always closes without one.
  upsell->Show(std::string(IAPUpsellPopup::KEY_ID), SVLocalization::GetTranslation("IAP_UPSELL_BUY_KEYS"),
               [self = Ref<RunChestPopup>(this)] {
                 if (self) self->OnAdKeyOpen(false);
               });
}

void RunChestPopup::OnAdKeyOpen(bool success) {
  if (!success) return;
  // Must be cleared first, or OpenChest would ask for a key again instead of opening.
  _requireEnergy = false;
  OpenChest();
}

void RunChestPopup::ActuallyOpenChest() {
  if (_isOpen) return;
  // Set before the routine starts, so that a second call is turned away and cannot start another
  // opening.
  _isOpen = true;
  SetShown(_openButton, false);
  SetShown(_openButtonPartial, false);
  SetShown(_closeButton, false);
  StartRoutine(OpeningRoutine());
}

// Merges the bundles into one reward so that the grant, the tiles and the multiplier work from the
// same amounts. Shard counts are summed and drawn in a single go: chest level 3 adds 6, so bundles
// asking for 4 and 5 make a draw of 15. SaturatingAdd keeps huge sums from wrapping.
void RunChestPopup::PrepareRewards() {
  int shards = RunChestController::GetNumShardRewards(_chestLevel);
  // This drops only the chest level's own shards; counts asked for by the bundles are still added
  // below.
  if (ShardHelper::GetNumShardsAvailable() <= 0) shards = 0;
  LootboxReward merged;
  for (const LootboxReward& bundle : _staticRewards) {
    merged.weapons.insert(merged.weapons.end(), bundle.weapons.begin(), bundle.weapons.end());
    merged.machines.insert(merged.machines.end(), bundle.machines.begin(), bundle.machines.end());
    merged.cosmetics.insert(merged.cosmetics.end(), bundle.cosmetics.begin(), bundle.cosmetics.end());
    merged.unlockRewards.insert(merged.unlockRewards.end(), bundle.unlockRewards.begin(), bundle.unlockRewards.end());
    shards = SaturatingAdd(shards, bundle.shardReward);
    merged.energyReward = SaturatingAdd(merged.energyReward, bundle.energyReward);
    merged.gemReward = SaturatingAdd(merged.gemReward, bundle.gemReward);
    merged.coinReward = SaturatingAdd(merged.coinReward, bundle.coinReward);
  }
  const auto drawn = shards > 0 ? ShardHelper::GetRandomShards(shards, NUM_SHARD_TYPES, true) : LootboxReward::Shards{};
  _reward =
      LootboxReward::CreateMultipleReward(merged.weapons, merged.machines, merged.cosmetics, merged.unlockRewards,
                                          drawn, merged.coinReward, merged.gemReward, merged.energyReward, 0, false);
}

void RunChestPopup::GiveContents() {
  // One grant per chest, however the popup is reopened.
  if (_hasGiven) return;
  _hasGiven = true;
  // The grant works on a copy with machines, unlock lines and boosters taken out; _reward itself
  // stays whole for SetupRewards and MultiplyContents.
  LootboxReward toGive = _reward;
  toGive.machines.clear();
  toGive.unlockRewards.clear();
  toGive.boosters.clear();
  RewardGrant::Grant(toGive, GrantPath::RunChest, _placement);
  if (_reward.coinReward > 0) _awardedCoins = SaturatingAdd(_awardedCoins, _reward.coinReward);
  if (_reward.gemReward > 0) _awardedGems = SaturatingAdd(_awardedGems, _reward.gemReward);

  for (const LootboxReward& bundle : _staticRewards) {
    if (!bundle.isOneTimeReward) continue;
    // Numbering restarts with each one-time bundle: two weapons and some coins are reported as 1,
    // 2 and 3.
    int number = 0;
    for (size_t i = 0; i < bundle.weapons.size(); ++i) {
      AnalyticsController::tracker().TrackTrophyRoadRewardUnlock(++number, "weapon", 1);
    }
    if (bundle.coinReward > 0)
      AnalyticsController::tracker().TrackTrophyRoadRewardUnlock(++number, "coins", bundle.coinReward);
    if (bundle.gemReward > 0)
      AnalyticsController::tracker().TrackTrophyRoadRewardUnlock(++number, "gems", bundle.gemReward);
  }
}

// Records the new tile twice. _rewardContainers keeps the order in which RewardTiles::Make asks
// for tiles, and MultiplyContents depends on that order to match shard tiles with _reward.shards.
// _spawned holds the same nodes for SetupRewards to destroy next time.
Node& RunChestPopup::Spawn(const Ref<Node>& source, TemplateType type) {
  Node& made = Instantiate(*source, {.parent = _rewardsContainer ? &_rewardsContainer->node() : source->parent()});
  made.SetActive(true);
  _spawned.push_back(&made);
  _rewardContainers.push_back({type, RectTransform::Of(made)});
  ++_numRewardsSpawned;
  return made;
}

void RunChestPopup::SetupRewards() {
  // A popup shown again lays its new rewards out afresh.
  for (const Ref<LayoutGroup>& row : _hLayoutGroups) {
    // RecordLayout switched the rows off and hid the later columns; left so, the new tiles would
    // not be laid out.
    if (row) row->SetEnabled(true);
  }
  for (const Ref<LayoutGroup>& column : _vLayoutGroups) {
    if (column) column->node().SetActive(true);
  }
  for (const Ref<Node>& each : _spawned) {
    if (each) Destroy(*each);
  }
  _spawned.clear();
  _rewardContainers.clear();
  _rewardContainerPositions.clear();
  _numRewardsSpawned = 0;
  for (const Ref<Node>& source :
       {_shardTemplate, _weaponTemplate, _cosmeticTemplate, _energyTemplate, _gemsTemplate, _coinsTemplate}) {
    SetShown(source, false);
  }
  RewardTiles::Make(_reward,
                    {.shard = _shardTemplate,
                     .weapon = _weaponTemplate,
                     .cosmetic = _cosmeticTemplate,
                     .coins = _coinsTemplate,
                     .gems = _gemsTemplate,
                     .energy = _energyTemplate},
                    [this](const Ref<Node>& source, TemplateType type) -> Node& { return Spawn(source, type); });
  for (const RewardContainer& shown : _rewardContainers) {
    if (shown.container) shown.container->transform().SetLocalScale(0);
  }
  StartRoutine(RecordLayout());
}

Routine RunChestPopup::RecordLayout() {
  // The layout needs a frame to place the new tiles; read now, their positions would not be
  // settled.
  co_await NextFrame();
  _vLayoutGroups.clear();
  _hLayoutGroups.clear();
  if (_rewardsContainer) {
    for (RowLayout* row : _rewardsContainer->node().GetComponentsInChildren<RowLayout>(Include::Inactive)) {
      _hLayoutGroups.emplace_back(row);
    }
    for (ColumnLayout* column : _rewardsContainer->node().GetComponentsInChildren<ColumnLayout>(Include::Inactive)) {
      _vLayoutGroups.emplace_back(column);
    }
  }
  for (const Ref<LayoutGroup>& row : _hLayoutGroups) {
    // With the rows off, the tiles keep the places they were just given while the reveal animates
    // them.
    if (row) row->SetEnabled(false);
  }
  for (const RewardContainer& shown : _rewardContainers) {
    _rewardContainerPositions.push_back(shown.container ? shown.container->anchoredPosition() : Vec2(0));
  }
  // Starts at 1: the first column found stays active, and SetupRewards wakes the others for the
  // next layout.
  for (size_t i = 1; i < _vLayoutGroups.size(); ++i) {
    if (_vLayoutGroups[i]) _vLayoutGroups[i]->node().SetActive(false);
  }
}

// The payout comes before the animation, so what the player gets does not depend on the reveal
// running to its end. PrepareRewards must come first, as both GiveContents and SetupRewards read
// _reward.
Routine RunChestPopup::OpeningRoutine() {
  PrepareRewards();
  GiveContents();
  if (_onClaim) _onClaim();
  SetupRewards();
  _isAnimating = true;
  co_await NextFrame();

  if (!_chestImage) {
    // This has to run even with no chest to animate, or _isAnimating would stay set and Hide would
    // never close the popup.
    OnAnimationComplete();
    co_return;
  }
  Node& chest = _chestImage->node();
  // A chest that waited for a tap sits at _chestImageOffset and _chestImageScale, so it first
  // moves to the centre at full size. The wait lets that finish before `start` is read below; the
  // shake is built around that point.
  if (!_isAutoOpen) {
    UiTweens::AnchoredMove(chest, Vec2(0), UNLOCK_MOVE_SECONDS);
    Tweens::Scale(chest, 1, UNLOCK_MOVE_SECONDS);
    co_await Seconds(UNLOCK_MOVE_SECONDS);
  }
  if (!StateController::isEventMode()) _chestImage->PlayUseKey();

  const Vec2 start = chest.transform().anchoredPosition();
  // Six yoyo moves of 0.1 s follow the first 0.05 s and end at 0.65 s; eight turns of 0.075 s from
  // 0.075 s end at 0.675 s. Both counts are even, so the chest is left where the loops began, 3
  // short of `start` and turned by -8. The two tweens inserted at `shaken` bring it back to
  // `start` and 0.
  Tweener sequence = Tweens::Sequence(chest)
                         .AppendCallback([] { SoundManager::PlaySound("chestbuildup", false); })
                         .Append(UiTweens::AnchoredMove(chest, start - Vec2(3, 0), 0.05f))
                         .Append(UiTweens::AnchoredMove(chest, start + Vec2(3, 0), 0.1f).SetLoops(6, Loop::Yoyo))
                         .Insert(0, Tweens::Rotate(chest, -8, 0.0375f))
                         .Insert(0.075f, Tweens::Rotate(chest, 8, 0.075f).SetLoops(8, Loop::Yoyo))
                         .AppendCallback([this] {
                           SoundManager::PlaySound("open_lootbox", false);
                           if (_chestImage) _chestImage->ForceSetSprite(_openChestSprite, 1);
                           if (_centerParticles) _centerParticles->Play();
                         });
  // Taken here so that both return tweens start together, as the chest opens, rather than one
  // after the other as Append would have it.
  const float shaken = sequence.duration();
  sequence = sequence.Insert(shaken, Tweens::Rotate(chest, 0, 0.0375f))
                 .Insert(shaken, UiTweens::AnchoredMove(chest, start, 0.05f))
                 .AppendInterval(0.25f)
                 .Append(Tweens::Scale(chest, 0, 0.25f))
                 .AppendCallback([&chest] { chest.SetActive(false); });
  AnimateContents(sequence).OnComplete([this] { OnAnimationComplete(); }, this);
}

// Adds the tile reveal and then the slide of the contents to their final place. With no template
// to measure, a tile counts as 150 wide, and with no scroll view the visible width is four tiles,
// 600 in that case.
Tweener RunChestPopup::AnimateContents(const Tweener& sequence) {
  const float rewardWidth =
      _shardTemplate && RectTransform::Of(*_shardTemplate) ? RectTransform::Of(*_shardTemplate)->width() : 150;
  const float viewWidth = _rewardsScrollRect ? _rewardsScrollRect->viewport().width() : 4 * rewardWidth;
  std::vector<Ref<RectTransform>> tiles;
  tiles.reserve(_rewardContainers.size());
  for (const RewardContainer& shown : _rewardContainers) tiles.push_back(shown.container);
  Tweener result = RewardTiles::AppendReveal(sequence, tiles, rewardWidth, viewWidth, _rewardsContainer.get(),
                                             _rewardShowDuration, _activateScrollRect);
  if (_contents)
    result = result.Append(UiTweens::AnchoredMove(_contents->node(), _rewardsFinalPosition, _rewardShowDuration));
  return result;
}

void RunChestPopup::OnAnimationComplete() {
  _isAnimating = false;
  if (_activateScrollRect && _rewardsScrollRect) _rewardsScrollRect->SetEnabled(true);
  // With no delay set this is 0, so Update skips the countdown and unlocks the button on its next
  // run.
  _continueTimeLeft = static_cast<float>(Value(_continueDelay, 0));
  if (_continueButton) {
    if (Button* button = _continueButton->GetComponent<Button>()) button->SetInteractable(false);
  }
  if (_continueTimerFill) _continueTimerFill->SetFillAmount(0);
  SetShown(_finishButtons, true);
  if (!_offerUpgrade) return SetShown(_multiplierButtons, false);

  SetShown(_multiplierButtons, true);
  const bool passActive = BattlePassController::IsBattlePassActive();
  SetShown(_gemsBattlePassButton, passActive);
  SetShown(_gemsButton, true);
  if (passActive) {
    if (_gemsBattlePassButtonText) {
      _gemsBattlePassButtonText->SetText(fmt::format("<sprite=1>+{}", Value(_battlePassGemsReward, 0)));
    }
  } else if (CoinsController* wallet = CoinsController::instance();
             wallet && wallet->gems().Get() < Value(_gemCost, 0)) {
    AnalyticsController::tracker().TrackCurrencyHardLack("runchest_multiplier");
  }
}

void RunChestPopup::Update() {
  if (_continueTimeLeft > 0) {
    // Unscaled time keeps the countdown going even if game time is slowed or stopped.
    _continueTimeLeft -= Time::unscaledDeltaTime();
    // At least 1, so the division cannot be by 0. The fill runs down: with a delay of 4, 1 second
    // left shows 0.25.
    const float delay = static_cast<float>(std::max(Value(_continueDelay, 1), 1));
    if (_continueTimerFill) _continueTimerFill->SetFillAmount(Clamp01(_continueTimeLeft / delay));
    return;
  }
  Button* button = _continueButton ? _continueButton->GetComponent<Button>() : nullptr;
  // Testing interactable makes this run once per countdown. _isOpen and _isAnimating keep a button
  // that starts out disabled from being unlocked before the reveal ends.
  if (button && !button->interactable() && !_isAnimating && _isOpen) {
    _continueTimeLeft = -1;
    if (_continueTimerFill) _continueTimerFill->SetFillAmount(0);
    button->SetInteractable(true);
  }
}

// The visible button row is itself the flag that an offer stands. MultiplyContents and RewardGems
// both hide it, so a second tap, or the other offer, is refused.
bool RunChestPopup::IsOffering() const {
  return !_isAnimating && _isOpen && !_didMultiplyContents && _multiplierButtons && _multiplierButtons->activeSelf();
}

void RunChestPopup::SpendGems() {
  if (!IsOffering()) return;
  CoinsController* wallet = CoinsController::instance();
  const int cost = Value(_gemCost, 0);
  if (!wallet || wallet->gems().Get() < cost) return;
  // The price is taken before anything is multiplied; with too few gems the check above leaves
  // both the wallet and the offer as they were.
  wallet->gems().Subtract(cost, "runchest_upgrade");
  MultiplyContents(Value(_gemMultiplier, 2), MultiplyType::GEM);
}

void RunChestPopup::Relabel(TemplateType type, const std::string& text) {
  for (const RewardContainer& shown : _rewardContainers) {
    if (shown.type == type && shown.container) SetLabel(shown.container->node(), "Container/Text", text);
  }
}

// GiveContents has already paid the contents once, so only multiplier - 1 further shares are added
// while the labels show the full total: with 100 coins and a multiplier of 3, 200 are added and
// the tile reads 300. Shards, coins, gems and energy are multiplied; weapons and cosmetics are
// not. _didMultiplyContents lets this happen once per Show.
void RunChestPopup::MultiplyContents(int multiplier, MultiplyType multiplyType) {
  if (_didMultiplyContents) return;
  SetShown(_multiplierButtons, false);
  _didMultiplyContents = true;
  _multiplyType = multiplyType;
  const int extra = std::max(0, multiplier - 1);
  if (!_reward.shards.empty()) {
    for (int i = 0; i < extra; ++i) RewardGrant::GiveShards(_reward.shards);
    size_t index = 0;
    for (const RewardContainer& shown : _rewardContainers) {
      // `index` advances only on shard tiles, pairing the nth of them with the nth stack; the
      // bound check covers having more tiles than stacks.
      if (shown.type != TemplateType::Shard || !shown.container || index >= _reward.shards.size()) continue;
      SetLabel(shown.container->node(), "Container/QuantityText",
               std::to_string(SaturatingMultiply(_reward.shards[index++]->numShards(), multiplier)) + "x");
    }
  }
  CoinsController* wallet = CoinsController::instance();
  if (_reward.coinReward > 0 && wallet) {
    const int added = SaturatingMultiply(_reward.coinReward, extra);
    wallet->activeCoins().Add(added, _placement);
    _awardedCoins = SaturatingAdd(_awardedCoins, added);
    Relabel(TemplateType::Coins, ToCommaString(SaturatingMultiply(_reward.coinReward, multiplier)));
  }
  if (_reward.gemReward > 0 && wallet) {
    const int added = SaturatingMultiply(_reward.gemReward, extra);
    wallet->gems().Add(added, _placement);
    _awardedGems = SaturatingAdd(_awardedGems, added);
    Relabel(TemplateType::Gems, ToCommaString(SaturatingMultiply(_reward.gemReward, multiplier)));
  }
  // Tested against 0 and not for more than 0, as a negative energy amount is a reward too.
  if (_reward.energyReward != 0) {
    if (EnergyController* energy = EnergyController::instance()) {
      energy->AddEnergy(SaturatingMultiply(_reward.energyReward, extra), _placement);
    }
    Relabel(TemplateType::Energy, RewardTiles::EnergyText(SaturatingMultiply(_reward.energyReward, multiplier)));
  }
  if (_chestMultiplierParticles) _chestMultiplierParticles->Play();
  SoundManager::PlaySound("getcoins_2", false);
}

void RunChestPopup::RewardGems() {
  if (!IsOffering()) return;
  // The gift is one of the two offers: taking it closes both, but it multiplies nothing.
  SetShown(_multiplierButtons, false);
  if (CoinsController* wallet = CoinsController::instance()) {
    // These gems are kept out of _awardedGems, and _multiplyType stays NONE, so the totals Hide
    // reports cover the chest's own contents.
    wallet->gems().Add(Value(_battlePassGemsReward, 0), "battlepass_gemreward_" + _placement);
  }
  SoundManager::PlaySound("getcoins_2", false);
}

// Works for an unopened chest as well: the unclaimed rewards are cleared and the totals reported
// are 0.
void RunChestPopup::Hide() {
  if (!isOpen() || _isAnimating) return;
  if (LevelController* levels = LevelController::instance()) levels->progress().ClearUnclaimedRewards();
  if (_didMultiplyContents) {
    if (NotificationController* notifications = NotificationController::instance()) notifications->RequestPermissions();
  }
  AnalyticsController::tracker().TrackGameCompletedReward(_multiplyType, _awardedCoins, _awardedGems);
  ClosePopup();
}

void RunChestPopup::HideWithConfirmation() {
  const auto popups = PopupController::instance();
  const auto confirmation = popups ? popups->discardChestConfirmation() : nullptr;
  // With no confirmation to show, the popup closes without asking. Otherwise a refusal changes
  // nothing, and after a yes Hide still applies its own checks.
  if (!confirmation) return Hide();
  confirmation->Show([this](bool didAgree) {
    if (didAgree) Hide();
  });
}

}  // namespace sv
