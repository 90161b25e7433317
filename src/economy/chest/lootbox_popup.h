#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/booster_type.h"
#include "economy/rewards/chest_type.h"
#include "economy/rewards/lootbox_reward.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "ui/popups/base_popup.h"

namespace sv {

class IShardable;
class Image;
class Label;
class ParticleSystem;

/// A closed chest of one of three rarities. The first tap gives what is inside and bursts the chest open; each later
/// tap shows the next thing (an item, or a page of up to six shard stacks); after the last, a coin bonus may be offered
/// for an ad, and a final tap closes it.
class LootboxPopup : public BasePopup {
 public:
  enum class Rarity { Basic = 0, Rare = 1, Epic = 2 };

  /// Seconds after opening in which taps are ignored.
  static constexpr float CANT_INTERACT_TIME = 0.5f;
  /// A shard page of fewer stacks than this is one row; otherwise it is two.
  static constexpr int SHARD_SINGLE_ROW_MAX = 3;
  static constexpr int SHARD_MAX_SINGLE_ROW = 3;
  static constexpr int SHARD_MAX_ROWS = 2;
  static constexpr int SHARDS_PER_PAGE = SHARD_MAX_SINGLE_ROW * SHARD_MAX_ROWS;

  /// What every shard bag hands its bundle to. Nothing opens, nothing is given and no callback runs.
  static void ShowPopup(const LootboxReward& /*reward*/, ChestType /*chestType*/, const std::string& /*placement*/,
                        std::function<void()> /*onClaim*/, std::function<void()> /*onClose*/,
                        std::function<void(bool)> /*onBonusClaim*/, const std::string& /*title*/) {}
  static void ShowPopup(const LootboxReward& /*reward*/, Rarity /*rarity*/, const std::string& /*placement*/,
                        std::function<void()> /*onClaim*/, std::function<void()> /*onClose*/,
                        std::function<void(bool)> /*onBonusClaim*/, const std::string& /*title*/) {}

  /// The energy that a bundle really gives: a negative amount refills the main pool by up to that much.
  static int ComputeEnergyToAdd(int energy);

  void Describe(Fields& fields) override;

  /// Fills the popup with the chest closed and opens it. The chest type changes nothing; without a rarity the chest
  /// is `Basic` and keeps its shines and, without a title, its authored title. A shard count still to be drawn is
  /// drawn here.
  void Show(const LootboxReward& reward, std::optional<ChestType> chestType, std::optional<Rarity> rarity,
            std::string placement, std::function<void()> onClaim, std::function<void()> onClose,
            std::function<void(bool)> onBonusClaim, std::optional<std::string> title);
  /// A tap anywhere: opens the chest, speeds up what is playing, shows the next step, offers the bonus or closes.
  void TapAnywhereAction();
  void SpeedUpCurrentAnimation();
  /// Ends what is playing at once, with its callbacks.
  void SkipCurrentAnimation();

  /// The steps that taps reveal, opening included: one a weapon, machine, cosmetic, shard page, completed item,
  /// booster and unlock line, and one for each of coins, gems and energy when there are any.
  int numSteps() const;
  int openIndex() const { return _openIndex; }
  bool isChestOpen() const { return _isOpen; }
  bool isAnimating() const { return _isAnimating; }
  bool isAllOpen() const { return _isAllOpen; }
  const std::vector<Ref<Node>>& shardRows() const { return _shardRows; }
  const std::vector<std::shared_ptr<Shard>>& shardRewards() const { return _shardRewards; }

 private:
  enum class Step { Weapon, Machine, Cosmetic, ShardPage, ShardUnlock, Booster, Coins, Gems, Unlock, Energy };

  /// The category of the step at `index`, and its place within it.
  std::pair<Step, int> StepAt(int index) const;
  void GiveContents();
  void OpenChest();
  Tweener ShowNextStep(Tweener sequence);
  Tweener AppendStep(Tweener sequence, Step step, int index);
  Tweener ScaleUp(Node& node) const;
  /// Inserted half a scale-up before the end of what is there.
  Tweener ScaleUpOverlapped(Tweener sequence, Node& node) const;
  Tweener AppendLabel(Tweener sequence, const Ref<Label>& label, const std::string& text) const;
  void FillShardPage(int first, int last);
  /// The chest bursts: its sound, and the particles of its rarity.
  void Burst();
  void OfferCoinBonus(int coinBonus);
  void OnAnimationComplete();
  void HideContents();

  Ref<Label> _titleText;
  Ref<Image> _chestImage;
  float _tapTimeScale = 3;
  Ref<Node> _weaponContainer;
  Ref<Image> _weaponBG, _weaponImage;
  Ref<Label> _weaponNameText;
  Ref<Node> _machineContainer;
  Ref<Image> _machineIcon;
  Ref<Label> _machineText;
  Ref<Node> _cosmeticContainer;
  Ref<Image> _cosmeticIcon;
  Ref<Label> _cosmeticText;
  Ref<Node> _shardsContainer, _shardVerticalList, _shardHorizontalList, _shardTemplate;
  std::vector<Ref<Node>> _shardRows, _shardPreviews;
  Ref<Node> _shardUnlockContainer, _shardableContainer;
  Ref<Image> _shardableImage;
  Ref<Label> _shardUnlockTitle, _shardableText;
  Ref<Node> _boosterContainer;
  Ref<Image> _boosterIcon;
  Ref<Label> _boosterText;
  Ref<Label> _rewardText, _energyText;
  Ref<Image> _unlockLight;
  Ref<Node> _basicShine, _rareShine, _epicShine;
  Ref<ParticleSystem> _centerParticles, _leftParticles, _rightParticles;
  Ref<Label> _actionText;

  float scaleUpDuration = 0.25f;
  Ease scaleUpEase = Ease::InCirc;
  float scaleDownDuration = 0.125f;
  Ease scaleDownEase = Ease::InCirc;

  Rarity _rarity = Rarity::Basic;
  std::vector<std::string> _unlockRewards;
  std::vector<WeaponReward> _weaponRewards;
  std::vector<MachineReward> _machineRewards;
  std::vector<CosmeticReward> _cosmeticRewards;
  std::vector<std::shared_ptr<Shard>> _shardRewards;
  std::vector<BoosterType> _boosterRewards;
  std::vector<std::shared_ptr<IShardable>> _shardUnlocks;
  int _coinReward = 0;
  int _gemReward = 0;
  int _energyReward = 0;
  bool _shouldGiveRewards = true;
  bool _isCoinBonusFree = false;
  int _coinAdBonus = 0;
  std::string _coinAdBonusTitle;
  std::string _placement;

  bool _isOpen = false;
  bool _isAnimating = false;
  bool _isAllOpen = false;
  bool _hasOfferedCoinBonus = false;
  /// While the bonus offer is up, taps wait for its answer.
  bool _isOfferingCoinBonus = false;
  float _canInteractTime = 0;
  int _openIndex = 0;
  Tweener _currentTween;
  std::function<void()> _onClaim;
  std::function<void(bool)> _onBonusClaim;
};

}  // namespace sv
