#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/popups/modal_popup.h"
#include "weapons/model/weapon_type.h"

namespace sv {

/// An area of a level that opens a few pages of the modal popup as the boulder enters, once a run, and only while
/// its level is the furthest one unlocked: a replay of a passed level shows none. It may stop time meanwhile, and
/// then hand over to the controls vignette, which waits for the player to fire a weapon. Meanwhile time stays stopped,
/// even through a pause.
class ModalTrigger : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The vignette resumes time itself, so it needs the stop.
  void Validate() override;
  void OnEntered(Collider& other) override;
  void OnDestroy() override;

  /// Shows the pages as on entry, whatever the level and whoever enters.
  void ForceTrigger();
  void OnClosePopup();

  bool hasShown() const { return _hasShown; }
  float level() const { return _level; }

 private:
  bool _stopTimeOnPopup = false;
  /// The number of the level it belongs to; 1 in the tutorial.
  float _level = 0;
  std::vector<ModalPopup::PopupInfo> _info;
  bool _forceActivateWeapon = false;
  WeaponType _forceWeaponType = WeaponType::Spikes;
  bool _forceCooldown = true;
  bool _hasShown = false;
};

}  // namespace sv
