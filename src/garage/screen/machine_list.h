#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "ui/buttons/base_button.h"

namespace sv {

class GarageScreen;
class Label;
class Machine;
class MachineInfoPopup;
class MachineVariable;
class PowerDisplay;
class ScrollView;
class StatDisplay;

/// One card of the Boulder page: an owned machine with its power and badges, or one that level progress will unlock,
/// under a cover with the level that gives it.
class MachineDisplay : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnDestroy() override;
  void OnClick() override;

  void SetMachine(std::shared_ptr<Machine> machine);
  void SetMachineVariable(std::shared_ptr<MachineVariable> machineVariable);
  void Pulse();
  const std::shared_ptr<Machine>& machine() const { return _machine; }
  const std::shared_ptr<MachineVariable>& machineVariable() const { return _machineVariable; }
  /// "Unlocks on\nlevel N"; -1 for a machine that no level gives.
  static std::string UnlockText(int level);

 private:
  Ref<Image> _icon;
  Ref<Label> _nameText;
  Ref<PowerDisplay> _level;
  Ref<Node> _newViolator, _newViolatorBanner, _upgradeViolator, _equippedMark;
  Ref<Image> _cover;
  Ref<Label> _priceText, _unlockText;
  std::shared_ptr<Machine> _machine;
  std::shared_ptr<MachineVariable> _machineVariable;
};

/// The machines that the player owns, in their stored order, then those that level progress unlocks, soonest first.
class MachineList : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetupList();
  void ForceUpdate();
  MachineDisplay* GetDisplay(const Machine* machine) const;
  MachineDisplay* GetDisplay(const MachineVariable* machineVariable) const;
  void HighlightMachine(const Machine* machine);
  void HighlightMachineVariable(const MachineVariable* machineVariable);
  /// The templates listed as locked: unlockable ones that no owned machine is made from, by unlock level.
  static std::vector<std::shared_ptr<MachineVariable>> LockedTemplates();

 private:
  void OnEquippedChange();
  void Highlight(MachineDisplay* display);

  Ref<Node> _container;
  Ref<MachineDisplay> _cardTemplate;
  Ref<Node> _highlighter;
  Ref<ScrollView> _scrollRect;
  std::vector<Ref<MachineDisplay>> _displays;
  bool _isOnActiveScreen = false;
};

/// The machine panel's coin upgrade. Short of coins it stays pressable and offers them for an ad.
class UpgradeMachineButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnClick() override;

  void SetMachine(std::shared_ptr<Machine> machine);
  /// What the ad offer gives for a price: the price and a bonus, up to a cap.
  int AdCoins(int cost) const { return std::min(cost + _adCoinBonus, _maxAdCoinBonus); }

 private:
  Ref<Label> _label, _allText;
  Ref<Node> _icon;
  int _adCoinBonus = 100;
  int _maxAdCoinBonus = 5000;
  Vec2 _iconPos{0};
  std::shared_ptr<Machine> _machine;
};

/// The panel of one machine, beside the list: its power, its bars, an equip button and its coin upgrade; for a
/// locked one, what it is and nothing to press.
class MachineInfoPopup : public Component {
 public:
  /// The shown garage's panel, or else the main garage's.
  static MachineInfoPopup* instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;

  void SetInfo(std::shared_ptr<Machine> machine);
  void SetInfo(std::shared_ptr<MachineVariable> machineVariable);
  void ShowPopup();
  void HidePopup();
  void Equip();
  /// Takes the price and moves the machine up a level; nothing when it cannot be paid, unless a guided upgrade
  /// forces it.
  void Upgrade();
  const std::shared_ptr<Machine>& activeMachine() const { return _activeMachine; }

  Event<> EventMachineUpgrade;
  Event<> EventPopupClose;

 private:
  Ref<Label> _titleText, _descriptionText;
  Ref<PowerDisplay> _powers;
  Ref<MachineList> _list;
  Ref<Image> _machineIcon;
  Ref<Node> _statsContainer, _equipButton;
  Ref<UpgradeMachineButton> _upgradeButton;
  Ref<StatDisplay> _statsTemplate;
  std::vector<Ref<StatDisplay>> _statDisplays;
  Ref<GarageScreen> _garage;
  std::shared_ptr<Machine> _activeMachine;
  std::shared_ptr<MachineVariable> _activeMachineVariable;
};

}  // namespace sv
