#pragma once

#include <functional>

#include "core/tunables/references.h"
#include "engine/scene/component.h"
#include "ui/screens/screen_type.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class WeaponVariable;

/// One tutorial: pages that show once, when enough levels are unlocked or completed or a weapon is first equipped.
class TutorialConditions : public Component {
 public:
  /// No check shows one of type `None` or `OnSegmentsComplete`.
  enum class ShowType { None, OnLevelUnlock, OnLevelComplete, OnEquip, OnSegmentsComplete };
  using Callback = std::function<void()>;

  void Describe(Fields& fields) override;

  bool IsCorrectLevel() const;
  bool IsKeySet() const;
  bool HasShownBefore() const { return IsKeySet() || _hasShownThisScene; }
  bool WillShowTutorial() const { return !HasShownBefore() && IsCorrectLevel(); }

  /// Both answer whether it showed. One that is due in the garage makes the hub send the player there.
  bool CheckLevelConditions(bool isBeforeLootboxes, const Callback& onPopupClose);
  bool CheckWeaponConditions(const WeaponVariable& weaponEquipped, const Callback& onPopupClose);
  /// Whether or not it is due. Without pages it is over inside the call.
  void ForceShowPopup(const Callback& onPopupClose);
  void SetAsComplete();

  ShowType showType = ShowType::OnLevelUnlock;
  std::shared_ptr<WeaponVariable> weaponEquip;
  /// The number of levels needed.
  IntReference value;
  ScreenType showLocation = ScreenType::SagaMap;
  /// On the hub: whether its first check shows it, or its later one.
  bool showBeforeLootboxes = true;
  /// The garage marks such a tutorial done, once the upgrade is taken; `setKeyOnClose` counts as off.
  bool hasFreeUpgrade = false;
  /// What the garage's tutorial on buying offers.
  WeaponType weaponToBuy = WeaponType::Cargo;
  /// In the save; 1 means done.
  std::string key;
  bool setKeyOnClose = true;
  /// A `ModalInfo` under Tutorials/.
  std::string popupInfoPath;

 private:
  void OnPagesClosed(const Callback& onPopupClose);

  bool _hasShownThisScene = false;
};

}  // namespace sv
