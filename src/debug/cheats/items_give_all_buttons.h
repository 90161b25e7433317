#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Adds one new weapon of every kind at level 1, merging into a kind that is owned already, then one new machine of
/// every machine template not owned yet. Cargo and the carpet bomb are left out: a player cannot use them.
class GiveAllWeaponsButton : public BaseButton {
 public:
  void OnClick() override;
};

/// Owns every item of both cosmetic lists, each marked as new.
class GiveAllCosmeticsButton : public BaseButton {
 public:
  void OnClick() override;

  /// What a tap does; without the scene's cosmetics it only logs.
  static void GiveAll();
};

}  // namespace sv
