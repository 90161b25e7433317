/*
 * Declares a chest picture component and the popup built around it. A caller hands the popup its
 * bundles, two flags, a placement and two callbacks in one call to Show, and the private fields
 * then carry the state of that opening. Afterwards the caller reads the outcome through the const
 * accessors. Longer steps are Routines or work on a Tweener.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/lootbox_reward.h"
#include "economy/rewards/multiply_type.h"
#include "economy/rewards/reward_tiles.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/popups/base_popup.h"

namespace sv {

class CanvasGroup;
class Image;
// The variables are held by std::shared_ptr, which takes its deleter when it is created, so a
// forward declaration is enough here. Code that uses their members needs the full headers.
class IntVariable;
class Label;
class LocalizationVariable;
class ParticleSystem;
class RectTransform;
class ScrollView;

/// The chest image, with the key that opens it.
class ChestSprite : public Component {
 public:
  void Describe(Fields& fields) override;

  void ForceSetSprite(const Sprite& sprite, float alpha);
  void PlayUseKey();
  void HideKey();
  void ShowKey();

  Ref<Image> image;

 private:
  static constexpr float KEY_FADE_SECONDS = 3;
  static constexpr float KEY_DROP_SECONDS = 2;
  static constexpr float KEY_DROP = 22;

  Ref<Node> _sparkles;
  std::vector<int> _enableSparklesForIndexes;
  Ref<CanvasGroup> _keyGroup;
  // Empty until a position has been stored, so a rest position of zero can be told from one that
  // isn't known yet.
  std::optional<Vec2> _keyRest;
};

/// The end of a run: every bundle of the run in one chest, which pays as it opens, shows what it gave, and then offers
/// to multiply the currencies for gems, or with the season pass gives a gem gift.
class RunChestPopup : public BasePopup {
 public:
  static constexpr float CANT_INTERACT_TIME = 0.5f;
  static constexpr float WHEEL_TRANSITION_DURATION = 0.5f;
  static constexpr int NUM_SHARD_TYPES = 4;
  // With four to a row, nine tiles need at least three rows.
  static constexpr int MAX_REWARDS_PER_ROW = 4;

  using TemplateType = RewardTiles::TileType;
  using MultiplyType = sv::MultiplyType;
  // Common to Epic rise in order, but None is 1000 and so compares above Epic. A test such as
  // `rarity >= Rarity::Rare` is true for None as well, so None has to be ruled out first, and it
  // must not be used as an index by tier.
  enum class Rarity { Common = 0, Rare = 1, Epic = 2, None = 1000 };

  struct RewardContainer {
    TemplateType type;
    Ref<RectTransform> container;
  };

  void Describe(Fields& fields) override;
  void Update() override;

  // The rewards, the placement and the callbacks come by value, so the caller's own copies needn't
  // outlive the call. The origin is a plain pointer and carries no ownership.
  void Show(const RectTransform* origin, std::vector<LootboxReward> staticRewards, bool requireEnergy,
            bool offerUpgrade, std::string placement, std::function<void()> onClaim, std::function<void()> onClose);

  void OpenChest();
  void OnAdKeyOpen(bool success);
  void SpendGems();
  void RewardGems();
  void Hide();
  void HideWithConfirmation();
  void SpeedUpCurrentAnimation() {}
  void SkipCurrentAnimation() {}

  void MultiplyContents(int multiplier, MultiplyType multiplyType);
  void GiveContents();
  void PrepareRewards();
  void ValidateRewards();
  void SetupRewards();
  void OnAnimationComplete();

  // This and staticRewards() return references into the popup: they end with it and show whatever
  // its fields hold at the time. Copy the value to keep it.
  const LootboxReward& reward() const { return _reward; }
  const std::vector<LootboxReward>& staticRewards() const { return _staticRewards; }
  int awardedCoins() const { return _awardedCoins; }
  int awardedGems() const { return _awardedGems; }
  bool isAnimating() const { return _isAnimating; }
  bool didMultiplyContents() const { return _didMultiplyContents; }

 protected:
  // Sends the base popup's dismissal to Hide and not to HideWithConfirmation, so the two ways out
  // stay separate calls.
  void Dismiss() override { Hide(); }

 private:
  void ActuallyOpenChest();
  /// While the gem multiplier and the season-pass gift may still be taken.
  bool IsOffering() const;
  Routine OpeningRoutine();
  // Takes a Tweener and returns one, so that a caller can go on building on the result.
  Tweener AnimateContents(const Tweener& sequence);
  Routine RecordLayout();
  Node& Spawn(const Ref<Node>& source, TemplateType type);
  void Relabel(TemplateType type, const std::string& text);

  Ref<ChestSprite> _chestImage;
  Sprite _closedChestSprite, _openChestSprite;
  Ref<Label> _titleText;
  Ref<Node> _gemsButton;
  Ref<Label> _gemButtonText, _gemCostText;
  Ref<Node> _gemsBattlePassButton;
  Ref<Label> _gemsBattlePassButtonText;
  Ref<Node> _closeButton, _tapAnywhereText;
  Ref<Node> _chestProgressContainer;
  Ref<Label> _chestMultiplierText;
  Ref<ParticleSystem> _chestMultiplierParticles;
  Ref<Image> _chestLevelFill;
  Ref<ParticleSystem> _chestLevelParticles;
  Ref<Label> _chestLevelText;
  std::shared_ptr<LocalizationVariable> _runChestLevel;
  Ref<Node> _openButton, _openButtonPartial, _finishButtons, _multiplierButtons;
  std::shared_ptr<IntVariable> _continueDelay;
  Ref<Node> _continueButton;
  Ref<Image> _continueTimerFill;
  // Starts at -1, so before a countdown is set it can't pass for one with time left.
  float _continueTimeLeft = -1;
  std::shared_ptr<IntVariable> _gemCost, _gemMultiplier, _battlePassGemsReward;
  std::shared_ptr<LocalizationVariable> _gemMultiplierLocVariable;
  Ref<RectTransform> _contents;
  Ref<Node> _rewardsBG;
  Ref<ScrollView> _rewardsScrollRect;
  Ref<RectTransform> _rewardsContainer;
  Vec2 _contentsChestAnimationPosition{0}, _rewardsFinalPosition{0};
  Ref<Node> _shardTemplate, _weaponTemplate, _cosmeticTemplate, _energyTemplate, _gemsTemplate, _coinsTemplate;
  Vec2 _chestImageOffset{0};
  Vec2 _chestImageScale{1};
  Vec2 _chestProgressOffset{0};
  float _rewardShowDuration = 0.25f;
  Ref<ParticleSystem> _centerParticles, _leftParticles, _rightParticles;
  Ref<Node> _rewardBlocker;

  LootboxReward _reward;
  std::vector<LootboxReward> _staticRewards;
  std::vector<LootboxReward> _additionalRewards;
  Rarity _rarity = Rarity::None;
  int _chestLevel = 1;
  std::string _placement;
  int _numRewardsSpawned = 0;
  /// The reward rows' layouts: switched off once the rewards are placed, so that the animation moves them freely.
  std::vector<Ref<LayoutGroup>> _vLayoutGroups, _hLayoutGroups;
  std::vector<RewardContainer> _rewardContainers;
  std::vector<Vec2> _rewardContainerPositions;
  std::vector<Ref<Node>> _spawned;
  bool _requireEnergy = false;
  bool _isAnimating = false;
  bool _isOpen = false;
  bool _offerUpgrade = false;
  bool _activateScrollRect = false;
  bool _isAutoOpen = false;
  bool _didMultiplyContents = false;
  bool _hasGiven = false;
  MultiplyType _multiplyType = MultiplyType::NONE;
  // Both amounts start at 0, so awardedCoins() and awardedGems() read the same before anything is
  // awarded as for a chest without that currency.
  int _awardedCoins = 0;
  int _awardedGems = 0;
  // An empty std::function throws when called, so test this one first if the caller may have
  // passed no claim callback.
  std::function<void()> _onClaim;
  Vec2 _chestStartPosition{0};
};

}  // namespace sv
