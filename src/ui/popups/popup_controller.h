#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "ui/popups/popup_type.h"

namespace sv {

/// Makes each popup when it is first asked for, keeps it among its children in order of layer, and keeps the stack of
/// the open popups' ids:
///
///     PopupController::instance()->settingsPopup()->Show();
class PopupController : public Component {
 public:
  /// There before anything that wakes with the scene asks for a popup.
  static constexpr int ORDER = -100;
  static constexpr std::string_view PREFIX = "UI/Popups/";

  /// Empty in a scene that has none.
  static Ref<PopupController> instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// `T` is a class or an interface. Empty when the template is missing (which is logged), when the popup is no `T`,
  /// and once it has been destroyed.
  template <class T>
  Ref<T> GetPopup(PopupType type) {
    Node* popup = FindOrCreate(type);
    return popup ? popup->GetComponent<T>() : nullptr;
  }

  /// The component of the template itself; no popup is made.
  template <class T>
  static Ref<T> GetPrefab(PopupType type) {
    Node* source = FindTemplate(type);
    return source ? source->GetComponent<T>() : nullptr;
  }

  /// Where among the children a new popup of that type goes.
  int GetSiblingIndex(PopupType type) const;

  /// Counts ids, so not the popups that opened without one.
  int numActivePopups() const { return static_cast<int>(_popupStack.size()); }
  void PushPopup(std::string popupID);
  /// Removes the newest id, whichever popup it belongs to.
  void PopPopupStack();

  Event<> EventStackChanged;

// A getter is a template so that only its callers need the popup's header.
// NOLINTBEGIN(bugprone-macro-parentheses): a type cannot stand in parentheses.
#define SV_POPUP(getter, Class, type)    \
  template <class T = class Class>       \
  Ref<T> getter() {                      \
    return GetPopup<T>(PopupType::type); \
  }
  // NOLINTEND(bugprone-macro-parentheses)

  SV_POPUP(modalPopup, ModalPopup, Modal)
  SV_POPUP(dailyPopup, DailyPopup, DailyReward)
  SV_POPUP(challengeLevelPopup, ChallengeLevelPopup, Challenge)
  SV_POPUP(chainRewardPopup, ChainRewardPopup, ChainReward)
  SV_POPUP(missionsPopup, MissionsPopup, Missions)
  SV_POPUP(iapPopup, IAPPopup, IAP)
  SV_POPUP(adCoinPopup, AdBonusPopup, AdCoinBonus)
  SV_POPUP(adDiscountPopup, AdBonusPopup, AdDiscountPopup)
  SV_POPUP(adPopup, AdLoadingPopup, AdLoadingPopup)
  SV_POPUP(adShardPopup, AdBonusPopup, AdShardPopup)
  SV_POPUP(underpoweredPopup, UnderpoweredPopup, UnderpoweredWeapons)
  SV_POPUP(weaponPreviewPopup, WeaponPreviewPopup, WeaponPreview)
  SV_POPUP(controlsPopup, ControlsPopup, Controls)
  SV_POPUP(buyEnergyPopup, BuyEnergyPopup, BuyEnergy)
  SV_POPUP(boosterPopup, BoosterPopup, Booster)
  SV_POPUP(itemsObtainedPopup, ItemsObtainedPopup, ItemsObtained)
  SV_POPUP(buyBoosterPopup, BuyBoosterPopup, BuyBooster)
  SV_POPUP(gemPopup, GemPopup, GemPopup)
  SV_POPUP(runChestPopup, RunChestPopup, RunChest)
  SV_POPUP(noFuelConfirmation, ConfirmationPopup, NoFuelConfirmation)
  SV_POPUP(iapUpsellPopup, IAPUpsellPopup, IAPUpsell)
  SV_POPUP(discardChestConfirmation, ConfirmationPopup, DiscardChestConfirmation)
  SV_POPUP(leaderboardPopup, LeaderboardPopup, Leaderboard)
  SV_POPUP(eventRewardPopup, EventRewardPopup, EventReward)
  SV_POPUP(genericTextPopup, GenericTextPopup, GenericText)
  SV_POPUP(nicknameInputPopup, NicknameInputPopup, NicknameInput)
  SV_POPUP(settingsPopup, SettingsPopup, Settings)
  SV_POPUP(overwriteSavePopup, OverwriteSavePopup, OverwriteSave)
  SV_POPUP(eventInfoPopup, EventInfoPopup, EventInfo)
  SV_POPUP(quitConfirmationPopup, ConfirmationPopup, QuitConfirmation)
  SV_POPUP(weaponPurchasePopup, WeaponPurchasePopup, WeaponPurchase)
  SV_POPUP(genericConfirmationPopup, GenericConfirmationPopup, GenericConfirmation)
  SV_POPUP(languageSelectPopup, LanguageSelectPopup, LanguageSelect)
  SV_POPUP(adCounterPopup, AdCounterPopup, AdCounter)
  SV_POPUP(adTrackingPopup, AdTrackingPopup, AdTracking)
  SV_POPUP(pausePopup, PausePopup, PauseOverlay)
  SV_POPUP(genericTextNoBGPopup, GenericTextNoBGPopup, GenericTextNOBG)
#undef SV_POPUP

 private:
  static Node* FindTemplate(PopupType type);
  Node* FindOrCreate(PopupType type);

  /// How many of the last children stay above every popup.
  int numOverlayScreens = 0;
  std::map<PopupType, Ref<Node>> _popups;
  std::vector<std::string> _popupStack;
};

}  // namespace sv
