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
class StatDisplay;

/// One card of the Boulder page: an owned machine, its level and badges.
// TODO(#7): locked cards of the machines that level progress unlocks.
class MachineDisplay : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

  void SetMachine(std::shared_ptr<Machine> machine);
  const std::shared_ptr<Machine>& machine() const { return _machine; }

 private:
  Ref<Image> _icon;
  Ref<Label> _nameText, _levelText;
  Ref<Node> _newViolator, _upgradeViolator, _equippedMark;
  std::shared_ptr<Machine> _machine;
};

/// The machines that the player owns, in their stored order.
class MachineList : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetupList();

 private:
  Ref<Node> _container;
  Ref<MachineDisplay> _cardTemplate;
  std::vector<Ref<MachineDisplay>> _cards;
};

/// The panel of one machine, beside the list: its bars, an equip button and its coin upgrade.
class MachineInfoPopup : public Component {
 public:
  /// The shown garage's panel, or else the main garage's.
  static MachineInfoPopup* instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;

  void SetInfo(std::shared_ptr<Machine> machine);
  void ShowPopup();
  void HidePopup();
  void Equip();
  /// Takes the price and moves the machine up a level; nothing when it cannot be paid.
  void Upgrade();

  Event<> EventPopupClose;

 private:
  Ref<Label> _titleText, _descriptionText, _levelText, _upgradeText;
  Ref<Image> _machineIcon;
  Ref<Node> _statsContainer, _equipButton, _upgradeButton;
  Ref<StatDisplay> _statsTemplate;
  std::vector<Ref<StatDisplay>> _statDisplays;
  Ref<GarageScreen> _garage;
  std::shared_ptr<Machine> _activeMachine;
};

}  // namespace sv
