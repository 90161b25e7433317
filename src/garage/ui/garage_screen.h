#pragma once

#include <string_view>

#include "core/tunables/variables.h"
#include "engine/base/event.h"
#include "ui/screens/ui_screen.h"

namespace sv {

class BoulderOverlay;
class GarageTabController;
class MachineStatInfoPopup;
class WeaponInfoPopup;
class RectTransform;

/// One of the two garages, main and event; both show the active inventory. It opens on the Stats page, holds what a
/// guided step lets the player do, and picks the free upgrade offers after each run.
// TODO(#7): the guided hand, vignettes, unlock overlay and the chain of
// pending events and tutorials (`CheckNextPendingEvent`, `SetupTutorial`).
class GarageScreen : public UIScreen {
 public:
  static constexpr std::string_view FIRST_NEW_WEAPON_FORCE_EQUIP_KEY = "FIRST_NEW_WEAPON_FORCE_EQUIP";
  static constexpr std::string_view FREE_BOULDER_UPGRADE_TYPE_KEY = "FREE_BOULDER_UPGRADE_TYPE";
  static constexpr std::string_view FREE_WEAPON_UPGRADE_WEAPON_KEY = "FREE_WEAPON_UPGRADE_WEAPON";

  /// The shown garage, or else the main one; null in a scene without one.
  static GarageScreen* Current();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void SetActive(bool animate) override;
  void SetInactive(bool animate) override;
  void OnShowAnimationStart() override;
  void OnShowAnimationComplete() override;
  void OnHideAnimationStart() override;

  /// Closes an open panel, or else leaves for the hub.
  void OnSystemBack();
  void SetTutorialMode(bool allowInfoNow, bool allowSwapNow, bool allowUnequipNow, bool allowUpgradeNow);
  void SetNormalMode(bool resetTransforms);
  void CancelHandAnimation();
  void ClickBG();
  /// Picks after a run the stat and the weapon whose upgrade is offered free.
  void SetupFreeAdUpgrades();
  /// Whether a run with this number, counted from 1, is due an offer.
  static bool IsFreeUpgradeDue(int numGames, int first, int interval);

  GarageTabController* tabController() const;
  MachineStatInfoPopup* machineStatInfoPopup() const;
  WeaponInfoPopup* weaponInfoPopup() const;
  bool isTransitioning() const { return _isTransitioning; }
  Vec2 actionButtonsDefaultPosition() const { return _actionButtonsDefaultPosition; }
  RectTransform* actionButtonsContainer() const;
  /// Shown by the cosmetics pages while they are open; may be null.
  BoulderOverlay* partialBoulderOverlay() const;

  bool allowInfo = true;
  bool allowUnequip = true;
  bool allowSwap = true;
  bool allowUpgrade = true;
  bool isForcedUpgrade = false;
  bool isForcedPurchase = false;

  Event<> EventBGClick;

 private:
  // TODO(#7): the pending-event chain that follows an equip.
  void OnEquippedWeaponsChange() {}
  /// The go button makes way for the weapon panel.
  void OnWeaponInfoPopupOpen();
  void OnWeaponInfoPopupClose();
  /// Once a cosmetics page was seen, nothing it showed is new any more.
  void ClearSeenCosmetics();

  Ref<Node> _bg;
  Ref<GarageTabController> _tabController;
  Ref<MachineStatInfoPopup> _machineStatInfoPopup;
  Ref<WeaponInfoPopup> _weaponInfoPopup;
  Ref<RectTransform> _actionButtonsContainer;
  Ref<Node> _backButton;
  Ref<Node> _goButton;
  Ref<BoulderOverlay> _partialBoulderOverlay;
  std::shared_ptr<IntVariable> _freeAdUpgradeEnabled;
  std::shared_ptr<IntVariable> _freeAdUpgradeNumGamesFirst;
  std::shared_ptr<IntVariable> _freeAdUpgradeNumGamesInterval;
  Vec2 _actionButtonsDefaultPosition{0};
  bool _isTransitioning = false;
};

}  // namespace sv
