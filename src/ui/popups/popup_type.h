#pragma once

#include <string_view>

#include "engine/base/enum_names.h"

namespace sv {

enum class PopupType {
  None = 0,
  Modal = 1,
  DailyReward = 2,
  Lootbox = 3,
  Challenge = 4,
  ChainReward = 5,
  Missions = 6,
  IAP = 7,
  AdCoinBonus = 8,
  AdEnergyBonus = 9,
  AdDiscountPopup = 11,
  AdLoadingPopup = 12,
  AdShardPopup = 13,
  UnderpoweredWeapons = 14,
  WeaponPreview = 15,
  Controls = 16,
  LevelPopup = 17,
  BuyEnergy = 18,
  Booster = 19,
  ItemsObtained = 20,
  BuyBooster = 21,
  GemPopup = 22,
  RunChest = 23,
  NoFuelConfirmation = 24,
  IAPUpsell = 25,
  DiscardChestConfirmation = 26,
  Leaderboard = 27,
  EventReward = 28,
  GenericText = 29,
  NicknameInput = 30,
  Settings = 31,
  OverwriteSave = 32,
  EventInfo = 33,
  QuitConfirmation = 34,
  WeaponPurchase = 36,
  GenericConfirmation = 37,
  LanguageSelect = 39,
  AdCounter = 41,
  AdTracking = 51,
  PauseOverlay = 52,
  GenericTextNOBG = 53,
  Battlepass = 54,
  BattlepassClaimedRewards = 55,
  CheatPopup = 100,
};

template <>
inline constexpr int FAR_ENUMERATOR<PopupType> = 100;

class PopupTypeExtensions {
 public:
  /// A popup covers all those of lower layers.
  static int GetLayer(PopupType type);
  /// The name of its template in UI/Popups/; empty for a type that has none.
  static std::string_view GetResourcePath(PopupType type);
};

}  // namespace sv
