#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace sv {

class TutorialConditions;
class WeaponVariable;

/// Asks the active tutorials on and below its node, in tree order, and stops at the first that shows. Each check
/// answers whether one did; `onPopupClose` is called only then.
class TutorialChecker : public Component {
 public:
  /// There before the screens wake.
  static constexpr int ORDER = -100;

  static Ref<TutorialChecker> instance();

  void OnCreate() override;

  bool CheckTutorials(bool isBeforeLootboxes, const std::function<void()>& onPopupClose);
  bool CheckTutorials(const std::function<void()>& onPopupClose) { return CheckTutorials(false, onPopupClose); }
  bool CheckTutorials(const WeaponVariable& equippedWeapon, const std::function<void()>& onPopupClose);
  /// Whether or not they have shown.
  std::vector<Ref<TutorialConditions>> GetTutorialsWithFreeUpgrades() const;

 private:
  std::vector<TutorialConditions*> tutorials() const;
};

}  // namespace sv
