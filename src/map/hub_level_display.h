#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "run/progress/level_status.h"

namespace sv {

class CallToActionAnimator;
class Camera;
class Canvas;
class CanvasGroup;
class DragTrigger;
class GameLevel;
class HubLevelDisplay;
class Image;
class Label;
class LevelCheckpointRewardIcon;
class RectTransform;
class SagaLevelReference;
struct CheckpointReward;
struct PointerEvent;

/// The look of a node's info or top group in one state, shared by the node views.
void StyleNodeGroup(CanvasGroup* group, float alpha, bool isOn);
/// A node view's drag: once the finger has moved far enough it is a drag, which tells the hill and is no tap.
void NoteNodeDrag(bool& didDrag, const PointerEvent& event);

/// One checkpoint dot of a node, with the line to the next dot and what the checkpoint pays.
class HubLevelCheckpoint : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Initialize(HubLevelDisplay& display) { _display = &display; }
  void Setup(Node* target, Node* next, const CheckpointReward* reward, float localProgress, bool isClaimed,
             int checkpointIndex, bool isLevelUnlocked);
  void SetProgressValue(float localProgress, bool wasCompleted, bool animate);
  void SetWeaponReward(const CheckpointReward& reward, LevelCheckpointRewardIcon& rewardIcon, int checkPointIndex);
  void DisableBattlePass(const CheckpointReward* reward, bool isClaimedReward, Node* next);
  void OnUpdate();

  LevelCheckpointRewardIcon* rewardIcon() const { return _rewardsDisplay.get(); }
  bool isActivated() const { return _checkPointActivated; }

  Ref<CanvasGroup> contentsGroup;
  Ref<Image> outline, bg, dot;
  Sprite incompleteDotSprite, completeDotSprite;
  Ref<RectTransform> lineParent, lineContents;
  Ref<Image> lineBG, lineFill;
  float lineOffset = 0;
  float unclaimedRewardAlpha = 0.8f, lockedRewardAlpha = 0.5f;
  Ref<Image> bpLogo;
  Ref<Node> bpPreview;

 private:
  float RestingAlpha() const { return _isLevelUnlocked ? unclaimedRewardAlpha : lockedRewardAlpha; }

  Ref<LevelCheckpointRewardIcon> _rewardsDisplay;
  Ref<HubLevelDisplay> _display;
  Ref<Node> _target;
  bool _checkPointActivated = false;
  bool _isLevelUnlocked = false;
};

/// A level node of the hub, drawn on the canvas over its anchor on the hill. The hub hands the few it has to the
/// anchors nearest the camera.
class HubLevelDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnDestroy() override;

  void SetReference(int levelNumber, const GameLevel* level, SagaLevelReference* reference, LevelStatus state);
  void UpdateDisplay();
  void SetCurrentLevel(bool playActivationAnimation);
  void SetInactiveButton(bool playActivationAnimation);
  void SetProgress(float progressValue, bool isAnimate);
  void OnUpdate();
  void SelectLevel();
  void OnClick();
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);

  Ref<SagaLevelReference> reference;
  const GameLevel* gameLevel = nullptr;
  int levelNumber = 0;
  LevelStatus state = LevelStatus::Locked;
  bool isCurrentLevel() const { return _isCurrentLevel; }
  const std::vector<Ref<HubLevelCheckpoint>>& checkpoints() const { return _hubCheckpoints; }

 private:
  void ResetButtonActivity();
  void SetupCheckpoints(float progress);
  void PlayColouring(bool isCurrent);
  void Style(CanvasGroup* group, float alpha, bool isOn);
  int MainRewardCount() const;

  Ref<Image> _circleFill, _circleOutline, _arrow;
  Ref<RectTransform> _arrowContainer, _levelInfo;
  Ref<Label> _levelText, _fullLevelText;
  Ref<Image> _playIcon;
  Ref<CallToActionAnimator> _selectedCTAAnimator;
  Ref<CanvasGroup> _levelInfoGroup, _progressContainerGroup;
  Ref<HubLevelCheckpoint> _checkpointTemplate;
  std::vector<Ref<HubLevelCheckpoint>> _hubCheckpoints;

  bool _didDrag = false;
  bool _hasInitialized = false;
  bool _isUnlockable = false;
  bool _isCurrentLevel = false;
  std::vector<Ref<DragTrigger>> _triggers;
};

}  // namespace sv
