#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "run/progress/level_status.h"

namespace sv {

class CanvasGroup;
class DragTrigger;
class GameLevel;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class SagaLevelReference;
class SagaMapScreen;
struct PointerEvent;

/// The older level node: a single icon with the level's number, its chests and the delivery-bonus badge. The hub's
/// pooling gives anchors to its `HubLevelDisplay`s only, so a view without an anchor stays empty.
class SagaLevel : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void SetReference(int levelNumber, const GameLevel* gameLevel, SagaLevelReference* reference, LevelStatus state);
  void UpdateDisplay();
  void SetCurrentLevel(bool playActivationAnimation);
  void SetInactiveButton(bool playActivationAnimation);
  void SelectLevel();
  void OnClick();
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);

  /// The delivery badge's text for that many seconds left.
  static std::string DeliveryBonusText(int secondsLeft);

  Ref<SagaLevelReference> reference;
  const GameLevel* gameLevel = nullptr;
  int levelNumber = 0;
  LevelStatus state() const { return _state; }
  bool isCurrentLevel() const { return _isCurrentLevel; }

 private:
  void ResetButtonActivity();
  void PlaySetLevelColouring();
  void Style(CanvasGroup* group, float alpha, bool isOn);
  SagaMapScreen* Screen();

  Ref<Label> _levelText;
  Ref<Image> _icon;
  Sprite _completedSprite, _unlockedSprite, _lockedSprite, _boulderSprite;
  Ref<CanvasGroup> _levelInfoGroup, _topContainerGroup;
  Ref<Node> _reduceContainer, _unlockContainer;
  Ref<ParticleSystem> _particles;
  Ref<Node> _chestContainer, _glow, _secretChestContainer, _secretChestText, _secretChestGlow;
  Ref<Node> _deliveryBonusContainer;
  Ref<Label> _deliveryBonusText;
  Ref<Image> _fill, _outline, _arrow;
  Ref<RectTransform> _arrowContainer, _levelInfo;
  Color _inactiveOutlineColor, _inactiveFillColor;
  LevelStatus _state = LevelStatus::Locked;
  Ref<SagaMapScreen> _screen;
  bool _didDrag = false;
  bool _hasInitialized = false;
  bool _isUnlockable = false;
  bool _isCurrentLevel = false;
  std::vector<Ref<DragTrigger>> _triggers;
};

}  // namespace sv
