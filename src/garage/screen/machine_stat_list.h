#pragma once

#include <memory>
#include <vector>

#include "core/tunables/variables.h"
#include "economy/currency_type.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "garage/model/machine_stat_type.h"
#include "garage/screen/garage_panel.h"
#include "garage/screen/garage_tab_screen.h"
#include "garage/screen/upgrade_button.h"
#include "ui/buttons/base_button.h"

namespace sv {

class CallToActionAnimator;
class GarageScreen;
class Label;
class LevelDisplay;
class MachineStatInfoPopup;
class MachineStatList;
class MachineStatVariable;
class StatDisplay;

/// One button of the Stats page: a stat's icon, short name, level and badges.
class MachineStatDisplay : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() override;

  void SetStat(std::shared_ptr<MachineStatVariable> stat, bool hasFreeUpgrade);
  void SetHighlighted(bool highlighted);
  void Pulse();

  const std::shared_ptr<MachineStatVariable>& stat() const { return _stat; }
  bool hasFreeUpgrade() const { return _hasFreeUpgrade; }
  MachineStatType statType = MachineStatType::MassMultiplier;

 private:
  void UpdateTextColor();
  const Sprite& NormalIcon() const;

  Ref<Image> _icon;
  Ref<Label> _titleText, _levelText;
  Ref<Image> _container;
  Sprite _unselectedContainerSprite, _selectedContainerSprite;
  Color _selectedTextColor, _maxLevelTextColor, _defaultTextColor;
  Ref<Node> _upgradeViolator, _freeViolator;
  /// Swing and swell to draw the eye to the fuel after a run lost for want of it.
  Ref<CallToActionAnimator> _rotateAnimator, _scaleAnimator;
  Ref<GarageScreen> _garage;
  std::shared_ptr<MachineStatVariable> _stat;
  bool _isInitialized = false, _isHighlighted = false, _isMaxLevel = false, _hasFreeUpgrade = false;
};

/// The Stats page's buttons, bound to the loaded stats; one is lit while its panel is open.
class MachineStatList : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetupList();
  MachineStatDisplay* GetDisplay(const MachineStatVariable* stat) const;
  void HighlightStat(const MachineStatVariable* stat);
  void HighlightMachine(MachineStatDisplay* display);

 private:
  void OnBGClick();

  std::vector<Ref<MachineStatDisplay>> _displays;
  Ref<MachineStatDisplay> _activeDisplay;
  Ref<GarageScreen> _garage;
  bool _isOnActiveScreen = false;
};

/// A coin or gem button of the stat panel.
class UpgradeMachineStatButton : public UpgradeButton {
 public:
  void OnCreate() override;

  void SetMachineStat(std::shared_ptr<MachineStatVariable> stat);

 protected:
  bool hasItem() const override { return static_cast<bool>(_stat); }
  int nextCost() const override;
  bool isMaxed() const override;
  void Upgrade(int gemsSpent) override;

 private:
  Ref<MachineStatInfoPopup> _panel;
  std::shared_ptr<MachineStatVariable> _stat;
};

/// The panel of one stat: its name, description, level, the bars of its next step and its upgrade buttons. It never
/// stacks, dims or lowers the music.
class MachineStatInfoPopup : public GaragePanel {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetInfo(std::shared_ptr<MachineStatVariable> stat);
  void ShowPopup();
  void HidePopup() override;
  /// After a button has taken the price.
  void Upgrade(int gemsSpent);
  bool isShown() const;
  const std::shared_ptr<MachineStatVariable>& machineStat() const { return _machineStat; }

  Event<> EventMachineUpgrade;
  Event<> EventPopupOpen;
  Event<> EventPopupClose;

 private:
  void OnTabChange(GarageTabScreen oldScreen, GarageTabScreen newScreen);

  Ref<Node> _contents;
  Ref<Label> _titleText, _descriptionText;
  Ref<LevelDisplay> _level;
  Ref<MachineStatList> _list;
  Ref<Node> _statsContainer;
  Ref<StatDisplay> _statsTemplate;
  std::vector<Ref<StatDisplay>> _statDisplays;
  std::vector<Ref<UpgradeMachineStatButton>> _upgradeButtons;
  Ref<GarageScreen> _garage;
  std::shared_ptr<MachineStatVariable> _machineStat;
  bool _isHiding = false;
};

}  // namespace sv
