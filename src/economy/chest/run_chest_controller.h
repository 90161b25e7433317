#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace sv {

class Animator;
class FloatVariable;
class LocalizationVariable;
class RunChestDisplay;

/// The chest on the run's display: coins picked up fill it, and each fill raises its level by one. The level decides
/// how many shards the run chest adds.
class RunChestController : public Component {
 public:
  /// This scene's, if it has one.
  static RunChestController* instance();
  /// None below level 3.
  static int GetNumShardRewards(int level);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  void AddValue(float value);
  int GetNumShardRewards() const { return GetNumShardRewards(level); }
  /// Towards the next level, 0 to 1.
  float currentProgress() const;

  int level = 1;
  float currentValue = 0;

 private:
  void SetLevelVariable() const;

  Ref<RunChestDisplay> chestDisplay;
  std::shared_ptr<FloatVariable> levelUpValue;
  /// Shown in the chest's texts.
  std::shared_ptr<LocalizationVariable> runChestLevelLocVariable;
  Ref<Animator> _chestAnimator;
};

/// Draws the in-run chest: its fill and its level.
class RunChestDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void SetProgress(int level, float progress);
  /// An event at the end of the level-up animation.
  void FinishedLevellingUp();

  Ref<Animator> animator;
  Ref<class ParticleSystem> collectParticle;

 private:
  Ref<class Image> fillMask;
  Ref<class Label> levelText;
  std::shared_ptr<LocalizationVariable> levelVariable;
  int _shownLevel = -1;
};

}  // namespace sv
