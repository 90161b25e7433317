/*
 * Looks up a popup type's layer and template name in one constant table, which both public
 * functions search through `Find`. A new type needs a row here; without one it falls back to layer
 * 0 and an empty name, as `CheatPopup` does.
 */
#include "ui/popups/popup_type.h"

namespace sv {

namespace {

struct Entry {
  PopupType type;
  int layer;
  // Views a string literal, so the name handed out stays valid after the copied entry is gone.
  std::string_view templateName;
};

using enum PopupType;

// Rows are found by their type and not by position, because the enum has gaps: 9 is followed by
// 11. `None` and `Modal` share a template and differ only in layer. By these numbers `GenericText`
// at 50 covers `Lootbox` at 3.
constexpr Entry ENTRIES[] = {
    {None, 0, "ModalPopup"},
    {Modal, 1, "ModalPopup"},
    {DailyReward, 1, "DailyRewardPopup"},
    {Lootbox, 3, "LootboxPopup"},
    {Challenge, 1, "ChallengePopup"},
    {ChainReward, 1, "ChainRewardPopup"},
    {Missions, 1, "MissionsPopup"},
    {IAP, 2, "IAPPopup"},
    {AdCoinBonus, 10, "AdCoinBonus"},
    {AdEnergyBonus, 10, "AdEnergyOffer"},
    {AdDiscountPopup, 10, "AdDiscount"},
    {AdLoadingPopup, 10, "AdLoadingPopup"},
    {AdShardPopup, 10, "AdShard"},
    {UnderpoweredWeapons, 3, "UnderpoweredWeaponPopup"},
    {WeaponPreview, 1, "WeaponPReviewPopup"},
    {Controls, 1, "ControlsPopup"},
    {LevelPopup, 1, "LevelPopup"},
    {BuyEnergy, 1, "BuyEnergyPopup"},
    {Booster, 1, "BoosterPopup"},
    {ItemsObtained, 3, "ItemsObtainedPopup"},
    {BuyBooster, 1, "BuyBoosterPopup"},
    {GemPopup, 1, "GemPopup"},
    {RunChest, 1, "RunChestPopup"},
    {NoFuelConfirmation, 1, "NoFuelConfirmation"},
    {IAPUpsell, 2, "IAPUpsellPopup"},
    {DiscardChestConfirmation, 3, "DiscardChestConfirmation"},
    {Leaderboard, 1, "LeaderboardPopup"},
    {EventReward, 1, "EventRewardPopup"},
    {GenericText, 50, "GenericTextPopup"},
    {NicknameInput, 1, "NicknameInputPopup"},
    {Settings, 1, "SettingsPopup"},
    {OverwriteSave, 20, "OverwriteSavePopup"},
    {EventInfo, 1, "EventInfoPopup"},
    {QuitConfirmation, 0, "QuitConfirmationPopup"},
    {WeaponPurchase, 0, "WeaponInfoPurchaseVariant"},
    {GenericConfirmation, 50, "GenericConfirmationPopup"},
    {LanguageSelect, 1, "LanguageSelectPopup"},
    {AdCounter, 50, "AdCounterPopup"},
    {AdTracking, 100, "AdTrackingPopup"},
    {PauseOverlay, 10, "PauseOverlay"},
    {GenericTextNOBG, 50, "GenericTextNoBGPopup"},
    {Battlepass, 2, "BattlepassPopup"},
    {BattlepassClaimedRewards, 0, "BattlepassRewardsPopup"},
};

// The first row of the type wins. The fallback has the same layer as `None`, so only the empty
// name tells a type without a row apart.
Entry Find(PopupType type) {
  for (const Entry& entry : ENTRIES) {
    if (entry.type == type) return entry;
  }
  return {type, 0, ""};
}

}  // namespace

int PopupTypeExtensions::GetLayer(PopupType type) { return Find(type).layer; }

std::string_view PopupTypeExtensions::GetResourcePath(PopupType type) { return Find(type).templateName; }

}  // namespace sv
