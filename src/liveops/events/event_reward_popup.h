#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/lootbox_reward.h"
#include "economy/rewards/reward_tiles.h"
#include "ui/popups/base_popup.h"

namespace sv {

class EventInfo;
class Image;
class Label;
class LocalizationVariable;
class RectTransform;
class ScrollView;

/// What an ended event paid: the player's final place and the reward of that rank, whose tiles come in one by one
/// before the claim button shows. The claim pays into whatever is active, which on the hub is the main game.
/// A place that earned nothing still shows, and its claim only lets the event go.
class EventRewardPopup : public BasePopup {
 public:
  using TemplateType = RewardTiles::TileType;

  struct RewardContainer {
    TemplateType type;
    Ref<RectTransform> container;
  };

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// `onClaim` runs after the grant, before the popup closes; `onClose` runs once it has closed, claimed or not.
  void Show(const EventInfo& info, std::string placement, std::function<void()> onClaim, std::function<void()> onClose);
  void Hide() { ClosePopup(); }
  /// Pays once, after the reveal; a tap before it or a second tap does nothing.
  void ClaimRewards();
  /// Makes the tiles and plays their reveal.
  void ShowRewards();

  /// Empty when the place earned nothing.
  const std::optional<LootboxReward>& reward() const { return _reward; }
  const std::vector<RewardContainer>& rewardContainers() const { return _rewardContainers; }
  int numRewardsSpawned() const { return _numRewardsSpawned; }
  bool isAnimating() const { return _isAnimating; }

 private:
  Routine RevealRoutine();
  void SetupRewards();
  void ClearTiles();
  void OnRevealComplete();
  void GrantContents();

  Ref<Node> _claimButton;
  Ref<Label> _titleText, _placeText;
  Ref<RectTransform> _contents;
  Ref<Image> _rewardsBG;
  Ref<ScrollView> _rewardsScrollRect;
  Ref<RectTransform> _rewardsContainer;
  /// Where the contents start their slide, as authored.
  Vec2 _rewardsAnimationPosition{0};
  /// Where they end it: their authored place, so that a show during a slide still ends where it should.
  Vec2 _rewardsFinalPosition{0};
  /// The row's authored place, to which every show scrolls it back.
  Vec2 _rowStartPosition{0};
  Ref<Node> _shardTemplate, _weaponTemplate, _cosmeticTemplate, _gemTemplate, _coinTemplate, _energyTemplate;
  float _rewardShowDuration = 0.25f;
  std::shared_ptr<LocalizationVariable> _eventNameVariable, _eventPlaceVariable;

  std::optional<LootboxReward> _reward;
  int _numRewardsSpawned = 0;
  std::vector<RewardContainer> _rewardContainers;
  std::string _placement;
  bool _isAnimating = false;
  bool _activateScrollRect = false;
  /// The claim button is there.
  bool _isRevealed = false;
  bool _hasClaimed = false;
  std::function<void()> _onClaim;
  RoutineHandle _reveal;
};

}  // namespace sv
