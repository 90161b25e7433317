#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "liveops/chain/chain_rewards_list.h"

namespace sv {

class Button;
class CallToActionAnimator;
class ChainRewardPopup;
class Image;
class Label;
class ParticleSystem;
class PowerDisplay;

/// One step of the chain of rewards: what it pays, whether it is claimed, and its claim button.
class ChainRewardDisplay : public Component {
 public:
  /// The claim animation's halves, in seconds.
  static constexpr float POP_SECONDS = 0.25f;

  void Describe(Fields& fields) override;

  /// `isFree` false makes the claim count as a watched ad. Coins are paid times the first row's multiplier of the
  /// last unlocked level.
  void SetReward(int index, int coins, int energy, int shards, int gems, std::optional<CosmeticReward> cosmetic,
                 std::optional<ChainWeaponReward> weapon, int numWeaponShards, bool isFree, bool isClaimed,
                 bool isClaimable);
  /// The claim button's action. Pays only a claimable step of a chain that is not locked.
  void TryClaim();
  void StartAllAnimations();
  void StopAllAnimations();
  /// For the report of the chain's screen: what the step pays, and how much.
  std::pair<std::string, int> GetAnalyticsReward() const;

  int index() const { return _index; }
  int coins() const { return _coins; }
  int gems() const { return _gems; }
  bool isClaimed() const { return _isClaimed; }
  bool isClaimable() const { return _isClaimable; }
  bool isProgressAdIfFree() const { return _isProgressAdIfFree; }

  /// Once the step has paid.
  Event<ChainRewardDisplay&> EventClaimReward;
  /// Once the list of what it paid has closed.
  Event<ChainRewardDisplay&> EventClaimAnimationComplete;

 private:
  void Initialize();
  void ShowAmounts();
  void ShowWeapon();
  void UpdateButton();
  void SetColors(bool isClaimed);
  /// What the claim gives, and the name and amount that the reports use.
  std::pair<std::string, int> Grant();
  void PlayClaimAnimation();
  void ShowObtained();

  Ref<CallToActionAnimator> _rewardPulser, _claimButtonPulser;
  Ref<Node> _coinsContainer;
  std::vector<Ref<Node>> _coinIcons;
  Ref<Label> _coinsText;
  Ref<Node> _gemsContainer;
  std::vector<Ref<Node>> _gemIcons;
  Ref<Label> _gemText;
  Ref<Node> _energyContainer;
  Ref<Label> _energyText;
  Ref<Node> _shardsContainer;
  Ref<Label> _shardsText;
  Ref<Image> _cosmeticImage;
  Ref<Node> _weaponContainer;
  Ref<Image> _weaponBG, _weaponImage;
  Ref<Label> _weaponName;
  Ref<PowerDisplay> _weaponPowerLevel;
  Ref<ParticleSystem> _sparkles, _fireworks;
  Ref<Image> _rewardContainer, _outlineContainer, _bgContainer;
  Color _outlineClaimedColor, _bgClaimedColor;
  Ref<Button> _claimButton;
  Ref<Image> _claimButtonImage;
  Ref<Label> _fullText, _claimText;
  Ref<Node> _adIcon, _claimButtonLoader;
  Color _doneColor, _claimColor, _unclaimableColor, _unclaimedTextColor;
  Ref<Image> _claimedSprite;

  int _index = 0;
  int _coins = 0, _gems = 0, _maxEnergy = 0, _shards = 0, _numWeaponShards = 0;
  std::optional<CosmeticReward> _cosmetic;
  std::optional<ChainWeaponReward> _weapon;
  int _weaponLevel = 1;
  bool _isFree = true;
  bool _isProgressAdIfFree = false;
  bool _isClaimed = false;
  bool _isClaimable = false;
  bool _isInitialized = false;
  Ref<ChainRewardPopup> _popup;
  Color _initialOutlineColor, _initialBgColor;
};

}  // namespace sv
