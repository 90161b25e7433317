/*
 * Plays a hint in which a hand drags a weapon picture from a card to a boulder slot. A request
 * stores its targets and either starts the Animate routine or is queued while the node is
 * inactive, not yet started, or busy. Queued requests are picked up by Start, OnEnable, the end of
 * the screen's animation or the end of a fade-out. Animate prepares the pictures and repeats
 * Cycle; StopAnimation fades everything out, and OnHideComplete then leads to the queued request
 * or switches the node off.
 */
#include "garage/screen/tutorial_hand_equip.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/weapon_slot_ui.h"
#include "ui/screens/ui_screen.h"
#include "ui/tutorials/hand_animator.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(TutorialHandEquip);

namespace {

constexpr float VIGNETTE_SECONDS = 0.5f;
constexpr float HIDE_SECONDS = 0.5f;
constexpr float PAUSE_BETWEEN_CYCLES = 1;

}  // namespace

void TutorialHandEquip::Describe(Fields& fields) {
  fields("inventoryList", _inventoryList);
  fields("vignette", _vignette);
  fields("hand", _hand);
  fields("weapon", _weapon);
  fields("dragDuration", _dragDuration);
  fields("fadeDuration", _fadeDuration);
}

void TutorialHandEquip::OnCreate() { _screen = node().GetComponentInParent<UIScreen>(); }

void TutorialHandEquip::Start() {
  _group = &node().RequireComponent<CanvasGroup>();
  _group->SetAlpha(0);
  // The vignette's initial alpha is kept as the level to fade to, since Animate later sets it to
  // 0.
  if (_vignette) targetVignetteAlpha = _vignette->alpha();
  _isInitialized = true;
  StartAnimationIfQueued();
}

void TutorialHandEquip::OnEnable() {
  // OnEnable can come before Start, when _group is still unset; Start then makes this call itself.
  if (_isInitialized) StartAnimationIfQueued();
}

void TutorialHandEquip::OnDisable() {
  // The routine ended with the node, and no fade can finish here: settle at once.
  StopAnimation();
  _isAnimating = _isAnimatingHide = false;
  if (_group) {
    Tweens::Kill(*_group);
    _group->SetAlpha(0);
  }
  if (_vignette) {
    Tweens::Kill(*_vignette);
    _vignette->node().SetActive(false);
  }
  if (UIScreen* screen = _screen.get()) screen->EventAnimationComplete.Unsubscribe(this);
  // Cleared with the subscription, so the next OnEnable can subscribe again. The queued flag is
  // left alone, so a waiting request outlives the switch-off.
  _isWaitingForScreen = false;
}

RectTransform* TutorialHandEquip::SlotTarget(int index) {
  BoulderUI* boulder = BoulderUI::Instance();
  WeaponSlotUI* slot = boulder ? boulder->GetWeaponSlotByIndex(index) : nullptr;
  Image* picture = slot ? slot->weaponImage() : nullptr;
  return picture ? RectTransform::Of(picture->node()) : nullptr;
}

void TutorialHandEquip::PlayAnimation(RectTransform* fromTarget, const WeaponVariable& weapon, float delay,
                                      bool playEvenIfFull, bool showVignette, bool shouldLoop) {
  const Inventory& inventory = Inventory::activeInventory();
  // A free slot comes first; -1 means there is none, and only then is the slot that a drop would
  // take looked up.
  int slot = inventory.GetPreferredFreeWeaponSlot();
  if (slot == -1 && !playEvenIfFull) return Log::Warning("No available slot");
  if (slot == -1) slot = inventory.GetPreferredEquippableSlot();
  if (slot == -1) {
    return Log::Error("[TutorialHandEquip] Could not find a suitable place to equip {}.", weapon.assetName());
  }
  PlayAnimation(fromTarget, SlotTarget(slot), weapon.GetBoulderSprite(1), delay, showVignette, shouldLoop);
}

void TutorialHandEquip::PlayWeaponAnimation(WeaponType type, float delay, bool showVignette, bool shouldLoop,
                                            bool playEvenIfFull) {
  const Inventory& inventory = Inventory::activeInventory();
  // The free slot is only a gate here; the hand points to the preferred equippable slot in either
  // case.
  if (inventory.GetPreferredFreeWeaponSlot() == -1 && !playEvenIfFull) {
    return Log::Warning("[TutorialHandEquip] No empty slot.");
  }
  const int slot = inventory.GetPreferredEquippableSlot();
  if (slot == -1) return Log::Warning("[TutorialHandEquip] No equippable slot.");
  if (!_inventoryList) return;
  for (InventorySlotDisplay* card : _inventoryList->GetActiveSlots()) {
    const std::shared_ptr<InventorySlot>& group = card->slot();
    if (!group || group->weapons().empty() || group->anyWeapon()->type() != type) continue;
    PlayAnimation(RectTransform::Of(card->node()), SlotTarget(slot), group->anyWeapon()->GetBoulderSprite(), delay,
                  showVignette, shouldLoop);
    return;
  }
}

void TutorialHandEquip::PlayAnimation(RectTransform* fromTarget, RectTransform* toTarget, const Sprite& sprite,
                                      float delay, bool showVignette, bool shouldLoop) {
  if (!fromTarget || !toTarget) return Log::Warning("[TutorialHandEquip] Nothing to point from or to.");
  _fromTransform = fromTarget;
  _toTransform = toTarget;
  _dragSprite = sprite;
  _delay = delay;
  _showVignette = showVignette;
  _shouldLoop = shouldLoop;
  // Starts at once only when the node is live and idle. Otherwise the request is queued, and
  // switching on an inactive node leads to StartAnimationIfQueued through OnEnable or Start.
  if (node().activeInHierarchy() && _isInitialized && !_isAnimating && !_isAnimatingHide) {
    _routine.Stop();
    _routine = StartRoutine(Animate());
    return;
  }
  _isAnimationQueued = true;
  node().SetActive(true);
}

void TutorialHandEquip::DropQueuedAnimation() {
  _isAnimationQueued = false;
  // A hand that is playing or fading keeps its node, because OnHideComplete deals with it once the
  // fade is over.
  if (!_isAnimating && !_isAnimatingHide && node().activeSelf()) node().SetActive(false);
}

void TutorialHandEquip::StartAnimationIfQueued() {
  if (!_isAnimationQueued) {
    if (!_isAnimating && !_isAnimatingHide) node().SetActive(false);
    return;
  }
  UIScreen* screen = _screen.get();
  if (node().activeInHierarchy() && (!screen || !screen->isAnimating)) {
    _routine = StartRoutine(Animate());
    return;
  }
  // The flag keeps repeated calls from subscribing twice while the screen still moves.
  if (screen && !_isWaitingForScreen) {
    _isWaitingForScreen = true;
    screen->EventAnimationComplete.Subscribe(this, &TutorialHandEquip::OnScreenAnimationComplete);
  }
}

void TutorialHandEquip::OnScreenAnimationComplete() {
  if (UIScreen* screen = _screen.get()) screen->EventAnimationComplete.Unsubscribe(this);
  _isWaitingForScreen = false;
  if (_isAnimationQueued && node().activeInHierarchy() && !_isAnimating && !_isAnimatingHide) {
    _routine = StartRoutine(Animate());
  }
}

Routine TutorialHandEquip::Animate() {
  if (_isAnimating) co_return;
  // Leftover tweens of an earlier run would fight the alphas and position set below.
  for (const Object* part : {static_cast<Object*>(_group.get()), static_cast<Object*>(_weapon.get()),
                             static_cast<Object*>(&node()), static_cast<Object*>(_vignette.get())}) {
    if (part) Tweens::Kill(*part);
  }
  _isAnimationQueued = false;
  _isAnimating = true;
  co_await NextFrame();
  if (_delay > 0) co_await Seconds(_delay);
  node().SetActive(true);
  if (_showVignette && _vignette) {
    _vignette->SetAlpha(0);
    _vignette->node().SetActive(true);
    UiTweens::Fade(*_vignette, targetVignetteAlpha, VIGNETTE_SECONDS);
  }
  if (_hand) _hand->UntapImmediate();
  if (_weapon) {
    _weapon->SetColor(_weapon->color().WithAlpha(0));
    _weapon->SetSprite(_dragSprite);
  }
  // Runs once even without looping. StopAnimation clears _isAnimating, which also ends the loop
  // when a cycle loses its targets.
  do {
    co_await Cycle();
  } while (_shouldLoop && _isAnimating);
  StopAnimation();
}

Routine TutorialHandEquip::Cycle() {
  _group->SetAlpha(0);
  if (_inventoryList && _fromTransform) _inventoryList->LookAtSlot(_fromTransform.get());
  co_await Seconds(_fadeDuration);
  // The card or slot may have gone with a rebuilt list or machine.
  if (!_fromTransform || !_toTransform) co_return StopAnimation();
  node().transform().SetPosition(_fromTransform->worldCenter());
  UiTweens::Fade(*_group, 1, _fadeDuration);
  co_await Seconds(_fadeDuration);
  if (!_fromTransform || !_toTransform) co_return StopAnimation();
  // The card may have moved during the fade-in, so the hand is put back on it before pressing.
  node().transform().SetPosition(_fromTransform->worldCenter());
  if (_hand) co_await _hand->TapAndHold();
  // From here on only the destination is needed, so a lost card no longer matters.
  if (!_toTransform) co_return StopAnimation();
  if (_weapon) UiTweens::Fade(*_weapon, 1, _fadeDuration);
  Tweens::Move(node(), _toTransform->worldCenter(), _dragDuration).SetEase(Ease::InOutSine);
  co_await Seconds(_dragDuration);
  if (_weapon) UiTweens::Fade(*_weapon, 0, _fadeDuration);
  if (_hand) co_await _hand->Untap();
  UiTweens::Fade(*_group, 0, _fadeDuration);
  // The group's fade-out runs inside this pause: 0.3 of the 1 second by default, leaving 0.7
  // hidden.
  co_await Seconds(PAUSE_BETWEEN_CYCLES);
}

void TutorialHandEquip::StopAnimation() {
  // Without this guard a second call would restart the fade-out.
  if (!_isAnimating || _isAnimatingHide) return;
  _isAnimating = false;
  _isAnimatingHide = true;
  _routine.Stop();
  if (_group) {
    Tweens::Kill(*_group);
    // The node stays active until the fade ends; without a group there is nothing to wait for.
    UiTweens::Fade(*_group, 0, HIDE_SECONDS).OnComplete([this] { OnHideComplete(); }, this);
  } else {
    OnHideComplete();
  }
  if (_vignette && _vignette->node().activeSelf()) {
    Tweens::Kill(*_vignette);
    UiTweens::Fade(*_vignette, 0, HIDE_SECONDS);
  }
}

void TutorialHandEquip::OnHideComplete() {
  _isAnimatingHide = false;
  if (_vignette) _vignette->node().SetActive(false);
  for (const Object* part : {static_cast<Object*>(_group.get()), static_cast<Object*>(_weapon.get()),
                             static_cast<Object*>(&node()), static_cast<Object*>(_vignette.get())}) {
    if (part) Tweens::Kill(*part);
  }
  StartAnimationIfQueued();
}

}  // namespace sv
