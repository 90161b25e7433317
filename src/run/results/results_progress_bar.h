#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "run/levels/checkpoint_reward.h"

namespace sv {

class Image;
class Label;
class LevelCheckpointRewardIcon;
class RectTransform;
class ScrollView;

/// One chest on the results' progress bar, showing what its checkpoint pays.
class ProgressChest : public Component {
 public:
  void OnCreate() override;

  ProgressChest& Initialize(const CheckpointReward& reward, int checkpointPosition);
  void SetAsOpened();
  void SetAsClosed();

  Ref<RectTransform> container;
  Ref<LevelCheckpointRewardIcon> rewardsDisplay;
  CheckpointReward rewardInstance;
};

/// The level's progress on the results: a fill from the start to the boulder, with a chest at each checkpoint that
/// pops as the fill passes it. Past nine chests it scrolls.
class ResultsProgressBar : public Component {
 public:
  static constexpr int CAP_SOFT_NUM_CHEST = 9;
  static constexpr float CHEST_GAP_WIDTH = 100;

  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Initialize(float oldProgress, float newProgress, float newRelativeProgress);
  /// The fill, 0 to 1.
  void SetProgress(float newCurrentDistance);
  void SnapToTargetValue();
  int targetDistance() const;

  std::vector<Ref<ProgressChest>> checkpointChests;
  int numChests() const { return _numChests; }

 private:
  Vec2 Along(Vec2 start, float t) const;
  void BuildChests(int count);

  Ref<RectTransform> fillRoot;
  Ref<RectTransform> oldProgressIndicator, boulderIndicator;
  Ref<Label> previousDistanceText, distanceText;
  Ref<Image> currentFill;
  Ref<Node> chest;
  Ref<RectTransform> arrowTransform;

  Vec2 _fillStartPosition{0};
  float _newRelativeProgress = 0, _oldProgress = 0, _newProgress = 0, _previousUpdateProgress = 0;
  float _startingFillWidth = 1000;
  Ref<ScrollView> _fillRootScroll;
  int _numChests = 0;
  std::vector<Ref<Node>> _copies;
};

}  // namespace sv
