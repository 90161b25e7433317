/*
 * Draws a checkpoint's reward in one of several looks and lets a weapon on offer be tapped and
 * bought. The SetAs methods that show something call Reset first, which hides the old art, turns
 * the button off and forgets the offer, and then switch on what they need. The enabled state of
 * the icon's own Button is the record of whether it can be tapped. After a purchase, or a tap on a
 * weapon that is already owned, SwapRoutine shrinks the icon, exchanges the reward and grows it
 * back while the hill's snap-back is held off.
 */
#include "map/level_checkpoint_reward_icon.h"

#include "core/helpers/number_format.h"
#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "garage/screen/popups/weapon_purchase_popup.h"
#include "liveops/pass/battlepass_popup.h"
#include "map/saga_hill.h"
#include "ui/fitting/dpi_helper.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/drag_trigger.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

constexpr float POP_SECONDS = 0.15f;
constexpr float SWAP_SECONDS = 0.25f;

void Show(Image* image, bool isShown) {
  if (image) image->node().SetActive(isShown);
}

}  // namespace

SV_COMPONENT(LevelCheckpointRewardIcon);

void LevelCheckpointRewardIcon::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("weaponContainer", weaponContainer);
  fields("weaponIcon", weaponIcon);
  fields("coinIcon", coinIcon);
  fields("gemIcon", gemIcon);
  fields("gemParticles", gemParticles);
  fields("text", text);
  fields("checkpointBlip", checkpointBlip);
  fields("activationParticle", _activationParticle);
  fields("isBattlePassIcon", _isBattlePassIcon);
  fields("lockIcon", _lockIcon);
}

CanvasGroup* LevelCheckpointRewardIcon::canvasGroup() const { return _canvasGroup.get(); }

Image* LevelCheckpointRewardIcon::LockIcon() const { return _lockIcon.get(); }

void LevelCheckpointRewardIcon::OnCreate() {
  BaseButton::OnCreate();
  _canvasGroup = node().GetComponentInChildren<CanvasGroup>(Include::Inactive);
  _dragTrigger = node().GetComponent<DragTrigger>();
  _image = node().GetComponent<Image>();
  _isCreated = true;
  // Comes after the lookups because Reset, called from here, switches _image together with the
  // button.
  SetAsStart();
}

void LevelCheckpointRewardIcon::Start() {
  if (!_dragTrigger) return;
  _dragTrigger->EventDrag.Subscribe(this, &LevelCheckpointRewardIcon::OnDrag);
  _dragTrigger->EventEndDrag.Subscribe(this, &LevelCheckpointRewardIcon::OnEndDrag);
}

void LevelCheckpointRewardIcon::OnDestroy() {
  if (!_dragTrigger) return;
  _dragTrigger->EventDrag.Unsubscribe(this);
  _dragTrigger->EventEndDrag.Unsubscribe(this);
}

void LevelCheckpointRewardIcon::ShowLabel(bool isShown, const std::string& label) {
  if (!text) return;
  text->node().SetActive(isShown);
  // A hidden label keeps its old words, so whoever shows it again has to pass the text.
  if (isShown) text->SetText(label);
}

void LevelCheckpointRewardIcon::SetAsStart() {
  Reset();
  // A battle pass icon hides its label at the start and returns before the blip is touched.
  if (_isBattlePassIcon) {
    if (text) text->node().SetActive(false);
    return;
  }
  ShowLabel(true, SVLocalization::GetTranslation("START_LABEL"));
  ShowCheckpointBlip(true);
}

void LevelCheckpointRewardIcon::SetAsWeaponReward(const CheckpointReward& reward, int checkpointIndex,
                                                  bool enablePurchasePreview, bool setTierColor) {
  Reset();
  _checkpointReward = reward;
  // Only the first weapon of the reward is drawn and offered. With no weapon the art stays hidden
  // and the label keeps the words it had.
  if (!reward.weaponRewards.empty()) {
    const WeaponReward& first = reward.weaponRewards.front();
    if (const auto weapon = WeaponController::GetWeapon(first.weaponIndex)) {
      if (weaponIcon) weaponIcon->SetSprite(weapon->GetInventoryIcon(1));
      if (weaponContainer) {
        weaponContainer->SetActive(true);
        if (Image* container = weaponContainer->GetComponent<Image>()) {
          container->SetSprite(weapon->GetInventoryContainer(1));
          const auto ui = UIController::instance();
          if (setTierColor && ui) container->SetColor(ui->GetTierColor(weapon->GetTierFromLevel(first.starRating())));
        }
      }
      ShowLabel(true, std::to_string(Weapon::LevelToPower(first.starRating())) + "<size=65%>" +
                          SVLocalization::GetTranslation("POWER_LABEL") + "</size>");
    } else {
      Log::Warning("[LevelCheckpointRewardIcon] No weapon of index {}", first.weaponIndex);
    }
    // Has to follow Reset, which turns the button off and drops the previous offer. OnClick later
    // hands both stored values to the purchase popup.
    if (enablePurchasePreview) {
      checkPointPosition = checkpointIndex;
      _weaponCheckpointReward = first;
      EnablePurchasePreviewPopup(true);
    }
  }
  ShowCheckpointBlip(false);
}

void LevelCheckpointRewardIcon::SetAsCoinReward(const CheckpointReward& reward, bool showLabel) {
  Reset();
  _checkpointReward = reward;
  Show(coinIcon.get(), true);
  ShowLabel(showLabel, ToCommaString(reward.coinReward));
  // Reset has just turned the button off. Only a battle pass icon gets it back, since a tap there
  // opens the pass whatever the reward is.
  if (_isBattlePassIcon) EnablePurchasePreviewPopup(true);
  ShowCheckpointBlip(false);
}

void LevelCheckpointRewardIcon::SetAsGemReward(const CheckpointReward& reward, bool showLabel, bool showParticles) {
  Reset();
  _checkpointReward = reward;
  Show(gemIcon.get(), true);
  if (gemParticles) gemParticles->SetActive(showParticles);
  ShowLabel(showLabel, ToCommaString(reward.gemReward));
  if (_isBattlePassIcon) EnablePurchasePreviewPopup(true);
  ShowCheckpointBlip(false);
}

// Leaves _checkpointReward alone, because the count comes from the caller and not from a
// checkpoint.
void LevelCheckpointRewardIcon::SetAsGalaxyGemReward(int gemCount, bool showLabel) {
  Reset();
  Show(gemIcon.get(), true);
  ShowLabel(showLabel, ToCommaString(gemCount));
  ShowCheckpointBlip(false);
}

void LevelCheckpointRewardIcon::SetAsNoReward() {
  Show(coinIcon.get(), false);
  Show(gemIcon.get(), false);
  if (weaponContainer) weaponContainer->SetActive(false);
}

// Keeps _checkpointReward, the label and the blip; the callers replace those they need to change.
void LevelCheckpointRewardIcon::Reset() {
  SetAsNoReward();
  if (gemParticles) gemParticles->SetActive(false);
  EnablePurchasePreviewPopup(false);
  _weaponCheckpointReward.reset();
}

// Switches the button and the icon's own image together. On a node without a Button nothing
// happens, and isTappable stays false.
void LevelCheckpointRewardIcon::EnablePurchasePreviewPopup(bool isEnabled) {
  Button* own = node().GetComponent<Button>();
  if (!own) return;
  own->SetEnabled(isEnabled);
  if (_image) _image->SetEnabled(isEnabled);
}

bool LevelCheckpointRewardIcon::isTappable() const {
  const Button* own = node().GetComponent<Button>();
  return own && own->enabled();
}

void LevelCheckpointRewardIcon::ShowCheckpointBlip(bool isShow) {
  if (checkpointBlip) checkpointBlip->node().SetActive(isShow);
}

void LevelCheckpointRewardIcon::AnimateActivation(bool hideIconOnActivate, bool playSound) {
  // Hiding comes before the active check, so an icon on an inactive node still loses its art and
  // only the pop is skipped.
  if (hideIconOnActivate) SetAsNoReward();
  if (!node().activeInHierarchy()) return;
  StartRoutine(ActivationRoutine(playSound));
}

// Grows the node to 1.1, waits 0.15 seconds for that tween, then makes the canvas group opaque and
// eases back to 1. Killing the node's tweens first keeps an earlier scale animation from pulling
// against this one.
Routine LevelCheckpointRewardIcon::ActivationRoutine(bool playEffect) {
  Tweens::Kill(node());
  Tweens::Scale(node(), 1.1f, POP_SECONDS).SetEase(Ease::OutBack);
  if (playEffect) {
    SoundManager::PlaySound("progress_reward_activate", false);
    if (_activationParticle) _activationParticle->Play();
  }
  co_await Seconds(POP_SECONDS);
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
  Tweens::Scale(node(), 1, POP_SECONDS).SetEase(Ease::OutBack);
}

void LevelCheckpointRewardIcon::OnDrag(const PointerEvent& event) {
  // Measures the whole way from the press, not the step since the last event, so a slow drag still
  // passes the threshold. After that the flag keeps the hill from being told again until the drag
  // ends.
  if (_didDrag || !DPIHelper::IsDrag(event.position - event.pressPosition)) return;
  _didDrag = true;
  if (SagaHill* hill = SagaHill::instance()) hill->SetMouseDragged();
}

void LevelCheckpointRewardIcon::OnEndDrag(const PointerEvent&) { _didDrag = false; }

void LevelCheckpointRewardIcon::OnClick() {
  // While _didDrag is set the gesture belongs to the hill, and a click must not open a popup as
  // well.
  if (!isTappable() || _didDrag) return;
  BaseButton::OnClick();
  const auto popups = PopupController::instance();
  if (!popups) return;
  if (_isBattlePassIcon) {
    if (const auto pass = popups->GetPopup<BattlepassPopup>(PopupType::Battlepass)) {
      pass->Show();
    }
    return;
  }
  if (!_weaponCheckpointReward) return;
  // Bought elsewhere since the icon was drawn: it only catches up.
  if (IsWeaponOfferStale()) return ChangeToGemAnimation();
  const Ref<WeaponPurchasePopup> purchase = popups->weaponPurchasePopup();
  if (!purchase) return;
  // The popup's answer comes later, so the callback holds a Ref and tests it instead of relying on
  // this.
  const Ref<LevelCheckpointRewardIcon> icon(this);
  purchase->Show(
      {},
      [icon](bool didPurchase) {
        if (icon) icon->OnCloseBuy(didPurchase);
      },
      _weaponCheckpointReward, checkPointPosition);
}

void LevelCheckpointRewardIcon::OnCloseBuy(bool didPurchase) {
  if (didPurchase) ChangeToGemAnimation();
}

// Without an offer, or without a weapon behind it, the answer is false, so callers need no check
// of their own.
bool LevelCheckpointRewardIcon::IsWeaponOfferStale() const {
  const auto weapon = _weaponCheckpointReward ? _weaponCheckpointReward->GetWeaponVariable() : nullptr;
  // The map's offers are the main profile's, also while an event's garage was the last one open.
  return weapon && Inventory::mainInventory().IsWeaponOfHigherOrEqualLevelOwned(weapon->weaponType,
                                                                                _weaponCheckpointReward->starRating());
}

void LevelCheckpointRewardIcon::RefreshWeaponOffer() {
  // Changes the icon at once, without the animation that a tap on a stale offer plays.
  if (isTappable() && !_isBattlePassIcon && IsWeaponOfferStale()) ShowOwnedWeaponReward();
}

void LevelCheckpointRewardIcon::ChangeToGemAnimation() {
  // The swap needs an active node. On an inactive one the offer stays as drawn, and
  // RefreshWeaponOffer can still replace it later.
  if (node().activeInHierarchy()) StartRoutine(SwapRoutine());
}

void LevelCheckpointRewardIcon::ShowOwnedWeaponReward() {
  const WeaponController* weapons = WeaponController::instance();
  const auto weapon = _weaponCheckpointReward ? _weaponCheckpointReward->GetWeaponVariable() : nullptr;
  // Ownership is checked again here, so the icon keeps its offer unless the inventory really holds
  // the weapon at the offered rating or above.
  if (!weapons || !_checkpointReward || !weapon || !IsWeaponOfferStale()) return;
  const auto owned = Inventory::mainInventory().GetAnyWeaponOfType(weapon->weaponType);
  // A copy, because SetAsCoinReward assigns to the very member this comes from.
  const CheckpointReward reward = *_checkpointReward;
  // The weapon in the inventory decides between gems and coins, not the offer. Either way the
  // amount stays hidden.
  if (owned && owned->isGalaxyWeapon()) {
    SetAsGalaxyGemReward(weapons->galaxyWeaponUnlockGemAmount->Value(), false);
  } else {
    SetAsCoinReward(reward, false);
  }
}

Routine LevelCheckpointRewardIcon::SwapRoutine() {
  // Keeps the hill from scrolling away under the icon during the half second the swap takes.
  if (SagaHill* hill = SagaHill::instance()) hill->canSnapBack = false;
  Tweens::Kill(node());
  Tweens::Scale(node(), 0, SWAP_SECONDS).SetEase(Ease::InBack);
  co_await Seconds(SWAP_SECONDS);

  // The node is at scale 0 here, so the change of art is not seen.
  ShowOwnedWeaponReward();
  Tweens::Scale(node(), 1, SWAP_SECONDS).SetEase(Ease::OutBack);
  co_await Seconds(SWAP_SECONDS);
  if (SagaHill* hill = SagaHill::instance()) {
    // The timer is reset before snapping is allowed again; otherwise the time spent on the swap
    // would count as idle and could set the hill moving at once.
    hill->ResetSnapBackTimer();
    hill->canSnapBack = true;
  }
}

}  // namespace sv
