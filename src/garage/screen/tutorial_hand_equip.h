#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class CanvasGroup;
class HandAnimator;
class Image;
class InventoryList;
class RectTransform;
class UIScreen;
class WeaponVariable;

/// The garage's guiding hand: it presses a card of the weapon list, drags a faint picture of the weapon to a slot of
/// the boulder and lets go, over and over. A request made while the garage slides in, or while another hand fades out,
/// waits for that to end. It takes no touches.
class TutorialHandEquip : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  /// From a card to the slot that the weapon would take. With no free slot it plays only `playEvenIfFull`, towards
  /// the slot that a drop would take; with no such slot either it logs and plays nothing.
  void PlayAnimation(RectTransform* fromTarget, const WeaponVariable& weapon, float delay, bool playEvenIfFull,
                     bool showVignette, bool shouldLoop);
  /// The same from the first card on show that holds an owned weapon of this kind.
  void PlayWeaponAnimation(WeaponType type, float delay, bool showVignette, bool shouldLoop, bool playEvenIfFull);
  void PlayAnimation(RectTransform* fromTarget, RectTransform* toTarget, const Sprite& sprite, float delay,
                     bool showVignette, bool shouldLoop);
  /// Fades out from wherever the hand is.
  void StopAnimation();
  /// Forgets a request that has not started yet.
  void DropQueuedAnimation();

  bool isAnimating() const { return _isAnimating; }
  bool isAnimatingHide() const { return _isAnimatingHide; }
  bool isAnimationQueued() const { return _isAnimationQueued; }
  /// The card and the slot picture of the request; null when there is none.
  RectTransform* fromTarget() const { return _fromTransform.get(); }
  RectTransform* toTarget() const { return _toTransform.get(); }

 private:
  void StartAnimationIfQueued();
  void OnScreenAnimationComplete();
  void OnHideComplete();
  /// The picture of the boulder's slot with this index; null when the garage shows no such slot.
  static RectTransform* SlotTarget(int index);
  Routine Animate();
  Routine Cycle();

  Ref<InventoryList> _inventoryList;
  Ref<CanvasGroup> _vignette;
  Ref<HandAnimator> _hand;
  Ref<Image> _weapon;
  float _dragDuration = 0.9f;
  float _fadeDuration = 0.3f;

  float targetVignetteAlpha = 1;
  Ref<CanvasGroup> _group;
  Ref<UIScreen> _screen;
  Ref<RectTransform> _fromTransform, _toTransform;
  Sprite _dragSprite;
  float _delay = 0;
  bool _showVignette = false;
  bool _shouldLoop = true;
  bool _isAnimationQueued = false;
  bool _isInitialized = false;
  bool _isAnimating = false;
  bool _isAnimatingHide = false;
  bool _isWaitingForScreen = false;
  RoutineHandle _routine;
};

}  // namespace sv
