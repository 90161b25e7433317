#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tunables/variables.h"
#include "engine/base/event.h"
#include "garage/screen/garage_tab_screen.h"
#include "ui/screens/ui_screen.h"

namespace sv {

class Animator;
class BoulderOverlay;
class BoulderPositioner;
class CanvasGroup;
class GarageTabController;
class Image;
class Inventory;
class InventoryList;
class Label;
class LocalizationVariable;
class MachineStatInfoPopup;
class RectTransform;
class ScrollView;
class TutorialConditions;
class TutorialHandEquip;
class WeaponInfoPopup;
class WeaponTierInfo;
class WeaponVariable;

/// One of the two garages, main and event; both show the active inventory. It opens on the Stats page, holds what a
/// guided step lets the player do, and picks the free upgrade offers after each run.
///
/// Whenever it has come in, the Weapons page has slid in, or an equip, a tutorial or a popup ends, it looks for the
/// next thing the player has to see: the tutorials' pages, the guided purchase and upgrade (one routine at a time,
/// which ends when the player leaves the page or the garage and leaves nothing dimmed or locked behind), and the hand
/// that shows how to drag a weapon on.
class GarageScreen : public UIScreen {
 public:
  static constexpr std::string_view FIRST_NEW_WEAPON_FORCE_EQUIP_KEY = "FIRST_NEW_WEAPON_FORCE_EQUIP";
  static constexpr std::string_view FREE_BOULDER_UPGRADE_TYPE_KEY = "FREE_BOULDER_UPGRADE_TYPE";
  static constexpr std::string_view FREE_WEAPON_UPGRADE_WEAPON_KEY = "FREE_WEAPON_UPGRADE_WEAPON";
  /// After a guided lesson's key: holds 1 once the lesson has topped the price up.
  static constexpr std::string_view TUTORIAL_PAID_SUFFIX = "_PAID";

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

  /// Chooses, as the garage comes in, how far the player may go while a tutorial is due.
  void SetupTutorial();
  /// Shows the next due step. With `clearCurrentEvent` false it does nothing while a step is going on.
  void CheckNextPendingEvent(bool clearCurrentEvent);
  /// In event mode a player without a display name is asked for one; true when the popup opened.
  bool AskForNickname();
  /// The event garage introduces the event once after each start of it; true when the introduction opened.
  bool IntroduceEvent();
  /// Early on, a weapon that fits a free slot is to be put on.
  bool ShouldForceEquipWeapon() const;
  /// The overlay that greets a weapon bought for the first time.
  void StartFirstTimeUnlockAnimation(const WeaponVariable& weapon);
  void SetInfoVignetteTarget(const RectTransform& target);
  /// Whether the buy view of this offer is to top the balance up to its price, which only the buy tutorial's own weapon
  /// is, once a scene load and only when the balance falls short. A yes is the tutorial's one payment.
  bool TakeForcedPurchaseTopUp(const WeaponTierInfo& offer);
  /// The same for an upgrade of this price while an upgrade is forced.
  bool TakeForcedUpgradeTopUp(int cost);
  /// A guided purchase or upgrade is going on.
  bool isTutorialRoutineRunning() const;

  InventoryList* inventoryList() const;
  TutorialHandEquip* handEquip() const;
  BoulderOverlay* fullBoulderOverlay() const;
  /// Places the boulder view for each tab and panel.
  BoulderPositioner* boulderPositioner() const;
  TutorialConditions* unlockSlotSoonTutorial() const;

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
  /// During the buy tutorial, the only weapon whose card for sale opens.
  std::shared_ptr<WeaponVariable> forceSelectWeapon;

  Event<> EventBGClick;

 private:
  void DescribeTutorials(Fields& fields);
  void OnEquippedWeaponsChange();
  void UnsubscribeFromInventory();
  bool IsPending(const TutorialConditions* tutorial) const;
  bool IsWeaponsTabUsable() const;
  /// Whether this garage is on its way out, or gone.
  bool IsLeaving() const;
  void StartTutorialRoutine(TutorialConditions& tutorial, bool isPurchase);
  /// Stops a guided purchase or upgrade midway and undoes all it did; its key stays unset.
  void EndTutorialRoutine();
  bool ClaimTutorialPayment();
  void OnTutorialTabChange(GarageTabScreen oldScreen, GarageTabScreen newScreen);
  void OnTutorialPurchase();
  void OnTutorialUpgrade();
  /// Turns the weapon vignette to the spoke of this slot and fades it in.
  void PointWeaponVignetteAt(int slot);
  void ShowBoulderOverlay(bool shown);
  void ShowVignette(CanvasGroup* group);
  void HideVignettes();
  Routine PlayBuyTutorial(Ref<TutorialConditions> checker);
  Routine PlayUpgradeTutorial(Ref<TutorialConditions> checker);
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

  Ref<InventoryList> _inventoryList;
  Ref<TutorialHandEquip> _handEquip;
  Ref<BoulderOverlay> _fullBoulderOverlay;
  Ref<BoulderPositioner> _boulderPositioner;
  Ref<ScrollView> _weaponsScrollRect;
  Ref<TutorialConditions> _buyTutorial, _unlockSlotSoonTutorial, _lossTutorial, _loseStreakTutorial;
  Ref<CanvasGroup> _weaponVignetteGroup, _infoVignetteGroup;
  Ref<RectTransform> _weaponVignetteContainer, _infoVignetteContainer;
  Ref<Animator> _weaponUnlockAnimationController;
  Ref<Image> _weaponIconAnimation;
  Ref<Label> _weaponNameAnimation;
  std::shared_ptr<LocalizationVariable> _overlayWeaponName;
  /// The inventory it showed, and listens to while shown: the active one of the moment it came in.
  Ref<Inventory> _shownInventory;
  bool _isForcingEquipNewWeapon = false;
  bool _hasCurrentEvent = false;
  bool _isLeaving = false;
  /// The guided purchase or upgrade that is going on, and what it has seen.
  RoutineHandle _tutorialRoutine;
  Ref<TutorialConditions> _routineTutorial;
  bool _wasPurchased = false;
  bool _wasUpgraded = false;
  bool _isBoulderOverlayShown = false;
};

}  // namespace sv
