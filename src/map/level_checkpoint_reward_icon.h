#pragma once

#include <optional>

#include "economy/rewards/reward.h"
#include "run/levels/checkpoint_reward.h"
#include "ui/buttons/base_button.h"

namespace sv {

class CanvasGroup;
class DragTrigger;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
struct PointerEvent;

/// What one checkpoint of a level pays: the start label, a weapon with its power, coins, gems, or nothing once
/// collected. On the hub a weapon can be tapped to buy it ahead of time; a drag that starts on it scrolls the hill.
class LevelCheckpointRewardIcon : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void OnClick() override;

  void SetAsStart();
  void SetAsWeaponReward(const CheckpointReward& reward, int checkpointIndex, bool enablePurchasePreview,
                         bool setTierColor);
  void SetAsCoinReward(const CheckpointReward& reward, bool showLabel);
  void SetAsGemReward(const CheckpointReward& reward, bool showLabel, bool showParticles);
  void SetAsGalaxyGemReward(int gemCount, bool showLabel);
  /// Leaves the label as it is.
  void SetAsNoReward();
  void Reset();
  void EnablePurchasePreviewPopup(bool isEnabled);
  void ShowCheckpointBlip(bool isShow);
  void AnimateActivation(bool hideIconOnActivate, bool playSound);
  /// After a purchase: what the checkpoint pays now that the weapon is owned.
  void ChangeToGemAnimation();
  /// Whether the main profile already owns the offered weapon at its level or above, bought anywhere.
  bool IsWeaponOfferStale() const;
  /// An offer that has gone stale shows at once what the checkpoint pays instead.
  void RefreshWeaponOffer();

  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);

  CanvasGroup* canvasGroup() const;
  bool IsBattlePassIcon() const { return _isBattlePassIcon; }
  Image* LockIcon() const;
  bool isTappable() const;

  int checkPointPosition = 0;

 private:
  Routine ActivationRoutine(bool playEffect);
  Routine SwapRoutine();
  /// Once the weapon is owned: its galaxy gems, or the checkpoint's coins.
  void ShowOwnedWeaponReward();
  void OnCloseBuy(bool didPurchase);
  void ShowLabel(bool isShown, const std::string& text);

  Ref<Node> weaponContainer;
  Ref<Image> weaponIcon, coinIcon, gemIcon;
  Ref<Node> gemParticles;
  Ref<Label> text;
  Ref<RectTransform> checkpointBlip;
  Ref<ParticleSystem> _activationParticle;
  Ref<CanvasGroup> _canvasGroup;
  bool _isBattlePassIcon = false;
  Ref<Image> _lockIcon;
  Ref<Image> _image;
  Ref<DragTrigger> _dragTrigger;
  bool _didDrag = false;
  bool _isCreated = false;

  std::optional<CheckpointReward> _checkpointReward;
  std::optional<WeaponReward> _weaponCheckpointReward;
};

}  // namespace sv
