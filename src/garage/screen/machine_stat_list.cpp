/*
 * Runs the garage's stat page: fixed buttons, one for each stat type set on them, and an animated
 * panel that explains and upgrades the chosen stat. The list pairs buttons with stat templates
 * when it is enabled and when the active inventory changes. A press sends the stat to the panel,
 * which lights its button through the list and gives the stat to its upgrade buttons. Those call
 * back into the panel to raise the level. Closing is spread over a short animation, and _isHiding
 * marks that time.
 */
#include "garage/screen/machine_stat_list.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/controllers/state_controller.h"
#include "core/helpers/number_format.h"
#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "garage/model/machine_stat_variable.h"
#include "garage/screen/garage_panel.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/item_widgets.h"
#include "run/level_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/animators/call_to_action_animator.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(MachineStatDisplay);
SV_COMPONENT(MachineStatList);
SV_COMPONENT(UpgradeMachineStatButton);
SV_COMPONENT(MachineStatInfoPopup);

// The stat buttons.

void MachineStatDisplay::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("statType", statType);
  fields("icon", _icon);
  fields("titleText", _titleText);
  fields("levelText", _levelText);
  fields("container", _container);
  fields("unselectedContainerSprite", _unselectedContainerSprite);
  fields("selectedContainerSprite", _selectedContainerSprite);
  fields("selectedTextColor", _selectedTextColor);
  fields("maxLevelTextColor", _maxLevelTextColor);
  fields("upgradeViolator", _upgradeViolator);
  fields("freeViolator", _freeViolator);
  fields("rotateAnimator", _rotateAnimator);
  fields("scaleAnimator", _scaleAnimator);
}

void MachineStatDisplay::OnCreate() {
  BaseButton::OnCreate();
  _garage = node().GetComponentInParent<GarageScreen>();
}

// Reads _stat unchecked, so it may be called only once a stat is set; SetStat and SetHighlighted
// both see to that.
const Sprite& MachineStatDisplay::NormalIcon() const {
  return StateController::isEventMode() ? _stat->eventIcon() : _stat->icon;
}

// Shows a stat on this button and keeps its highlight, so a refresh does not deselect it. A null
// stat leaves the button as it was.
void MachineStatDisplay::SetStat(std::shared_ptr<MachineStatVariable> stat, bool hasFreeUpgrade) {
  if (!stat) return;
  // The label's own colour is taken once, before UpdateTextColor first paints over it. Taken on a
  // later call, it could be the selected or maximum colour.
  if (!_isInitialized && _levelText) {
    _defaultTextColor = _levelText->color();
    _isInitialized = true;
  }
  _stat = std::move(stat);
  _hasFreeUpgrade = hasFreeUpgrade;
  const int level = _stat->currentLevel();
  _isMaxLevel = level == _stat->maxLevel();
  if (_icon)
    _icon->SetSprite(_isHighlighted
                         ? (StateController::isEventMode() ? _stat->eventIconSelected() : _stat->selectedIcon)
                         : NormalIcon());
  if (_titleText) _titleText->SetText(_stat->shortStatName());
  if (_levelText) {
    _levelText->SetText(fmt::format("<size=50%>{}</size> {}", SVLocalization::GetTranslation("LVL_LV_LABEL"), level));
  }
  UpdateTextColor();
  const LevelController* levels = LevelController::instance();
  // Both animators run only for the fuel stat, after a lost game with deathFuelLevel at zero or
  // below. In other cases they are switched off, so a refresh also ends the effect.
  const bool drawEye = _stat->statType == MachineStatType::Fuel && levels && levels->deathFuelLevel <= 0 &&
                       StateController::didLoseLastGame();
  for (const Ref<CallToActionAnimator>& animator : {_rotateAnimator, _scaleAnimator}) {
    if (animator) animator->SetComponentEnabled(drawEye);
  }
  CoinsController* coins = CoinsController::instance();
  const int balance = coins ? coins->activeCoins().Get() : 0;
  if (_freeViolator) _freeViolator->SetActive(_hasFreeUpgrade);
  if (_upgradeViolator) {
    // The two badges exclude each other, and the free one wins. Testing coins as well as the
    // balance keeps a missing controller, counted as 0, from passing for enough.
    _upgradeViolator->SetActive(!_hasFreeUpgrade && !_stat->isMaxLevel() && coins &&
                                balance >= _stat->nextUpgradeCost());
  }
}

// Selection comes before the maximum, and the maximum before the default. A stat at its top level
// thus loses its special colour while selected and gets it back afterwards. Nothing is painted
// until the default colour has been stored.
void MachineStatDisplay::UpdateTextColor() {
  if (!_levelText || !_isInitialized) return;
  _levelText->SetColor(_isHighlighted ? _selectedTextColor : _isMaxLevel ? _maxLevelTextColor : _defaultTextColor);
}

// Works before a stat is set too: the frame changes at once, and SetStat later picks the icon from
// _isHighlighted.
void MachineStatDisplay::SetHighlighted(bool highlighted) {
  _isHighlighted = highlighted;
  if (_container) _container->SetSprite(highlighted ? _selectedContainerSprite : _unselectedContainerSprite);
  UpdateTextColor();
  if (_icon && _stat) {
    const bool event = StateController::isEventMode();
    _icon->SetSprite(highlighted ? (event ? _stat->eventIconSelected() : _stat->selectedIcon) : NormalIcon());
  }
}

void MachineStatDisplay::OnClick() {
  BaseButton::OnClick();
  if (!_stat) return;
  GarageScreen* garage = _garage.get();
  // The button does not light itself; the panel's SetInfo does that through the list, which also
  // turns off the one lit before.
  if (MachineStatInfoPopup* panel = garage ? garage->machineStatInfoPopup() : nullptr) panel->SetInfo(_stat);
}

void MachineStatDisplay::Pulse() { Punch(node()); }

// The list.

void MachineStatList::Describe(Fields& fields) { fields("displays", _displays); }

// Subscribes afresh each time it is enabled, dropping an earlier subscription first so that no
// handler runs twice for one event.
void MachineStatList::OnEnable() {
  Inventory::activeInventory().EventInventoryChange.Unsubscribe(this);
  Inventory::activeInventory().EventInventoryChange.Subscribe(this, &MachineStatList::SetupList);
  SetupList();
  if (!_garage) _garage = node().GetComponentInParent<GarageScreen>();
  if (GarageScreen* garage = _garage.get()) {
    garage->EventBGClick.Unsubscribe(this);
    garage->EventBGClick.Subscribe(this, &MachineStatList::OnBGClick);
  }
  _isOnActiveScreen = true;
}

void MachineStatList::OnDisable() {
  // The active inventory may have changed since OnEnable, so each inventory is left.
  for (Inventory* inventory : Inventory::GetInventories()) {
    if (inventory) inventory->EventInventoryChange.Unsubscribe(this);
  }
  if (GarageScreen* garage = _garage.get()) garage->EventBGClick.Unsubscribe(this);
  _isOnActiveScreen = false;
}

void MachineStatList::OnBGClick() {
  GarageScreen* garage = _garage.get();
  MachineStatInfoPopup* panel = garage ? garage->machineStatInfoPopup() : nullptr;
  if (panel && panel->node().activeSelf()) panel->HidePopup();
}

// The buttons already exist, so this looks up a template for each by statType; a button with no
// match keeps what it showed. Null templates sort as 0 and are passed over in the search. If two
// share a type, the lower sortingValue is found first.
void MachineStatList::SetupList() {
  const int freeType = SaveController::GetInt(GarageScreen::FREE_BOULDER_UPGRADE_TYPE_KEY, -1);
  WeaponController::StatTemplates templates = WeaponController::machineStats();
  std::ranges::stable_sort(templates, {}, [](const auto& stat) { return stat ? stat->sortingValue : 0; });
  for (const Ref<MachineStatDisplay>& display : _displays) {
    if (!display) continue;
    const auto found =
        std::ranges::find_if(templates, [&](const auto& stat) { return stat && stat->statType == display->statType; });
    if (found == templates.end()) continue;
    // A missing key reads as -1, which means no free upgrade. If it holds 2, the button whose type
    // has the value 2 is marked free, unless that stat is at its maximum.
    const bool free = freeType >= 0 && freeType == static_cast<int>(display->statType) && !(*found)->isMaxLevel();
    display->SetStat(*found, free);
  }
}

// Null is not filtered here and would match a button that has no stat yet, which is why
// HighlightStat deals with null before it calls this.
MachineStatDisplay* MachineStatList::GetDisplay(const MachineStatVariable* stat) const {
  for (const Ref<MachineStatDisplay>& display : _displays) {
    if (display && display->stat().get() == stat) return display.get();
  }
  return nullptr;
}

void MachineStatList::HighlightStat(const MachineStatVariable* stat) {
  if (!stat) return HighlightMachine(nullptr);
  HighlightMachine(GetDisplay(stat));
}

// Keeps at most one button lit: the old one goes dark before the new one lights up. Null only
// darkens, and _activeDisplay goes on naming the last button.
void MachineStatList::HighlightMachine(MachineStatDisplay* display) {
  if (MachineStatDisplay* active = _activeDisplay.get(); active && active != display) active->SetHighlighted(false);
  if (!display) {
    if (MachineStatDisplay* active = _activeDisplay.get()) active->SetHighlighted(false);
    return;
  }
  _activeDisplay = display;
  display->SetHighlighted(true);
}

// The upgrade buttons.

void UpgradeMachineStatButton::OnCreate() {
  UpgradeButton::OnCreate();
  _panel = node().GetComponentInParent<MachineStatInfoPopup>();
}

// This and isMaxed read the stat unchecked, so SetMachineStat must have been given one first.
int UpgradeMachineStatButton::nextCost() const { return _stat->nextUpgradeCost(); }

bool UpgradeMachineStatButton::isMaxed() const { return _stat->isMaxLevel(); }

void UpgradeMachineStatButton::SetMachineStat(std::shared_ptr<MachineStatVariable> stat) {
  // The stat is replaced before Refresh, since the price and the maximum are both read from it.
  _stat = std::move(stat);
  Refresh();
}

// Passes the gems spent on to the panel, which uses the number just for its analytics record.
void UpgradeMachineStatButton::Upgrade(int gemsSpent) {
  if (MachineStatInfoPopup* panel = _panel.get()) panel->Upgrade(gemsSpent);
}

// The panel.

void MachineStatInfoPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("contents", _contents);
  fields("titleText", _titleText);
  fields("descriptionText", _descriptionText);
  fields("level", _level);
  fields("list", _list);
  fields("statsContainer", _statsContainer);
  fields("statsTemplate", _statsTemplate);
  fields("upgradeButtons", _upgradeButtons);
  fields.Action("HidePopup", [this] { HidePopup(); });
}

// False from the moment closing begins, though the node stays active while the contents shrink.
bool MachineStatInfoPopup::isShown() const { return node().activeSelf() && !_isHiding; }

void MachineStatInfoPopup::OnCreate() { _garage = node().GetComponentInParent<GarageScreen>(); }

void MachineStatInfoPopup::Start() {
  GarageScreen* garage = _garage.get();
  if (GarageTabController* tabs = garage ? garage->tabController() : nullptr) {
    // Subscribed from Start to OnDestroy rather than while enabled, so tab changes arrive with the
    // panel closed as well; hence the activeSelf test in OnTabChange.
    tabs->EventTabChange.Subscribe(this, &MachineStatInfoPopup::OnTabChange);
  }
}

void MachineStatInfoPopup::OnDestroy() {
  GarageScreen* garage = _garage.get();
  if (GarageTabController* tabs = garage ? garage->tabController() : nullptr) tabs->EventTabChange.Unsubscribe(this);
  BasePopup::OnDestroy();
}

void MachineStatInfoPopup::OnDisable() {
  BasePopup::OnDisable();
  // Switched off while open, it forgets its state rather than closing again.
  _isHiding = false;
  if (MachineStatList* list = _list.get()) list->HighlightStat(nullptr);
}

void MachineStatInfoPopup::OnTabChange(GarageTabScreen oldScreen, GarageTabScreen newScreen) {
  if (oldScreen == GarageTabScreen::Stats && newScreen != GarageTabScreen::Stats && node().activeSelf()) HidePopup();
}

// Fills the panel and opens it, or refreshes it if it is open. The pointer comes by value, so
// Upgrade can pass _machineStat itself.
void MachineStatInfoPopup::SetInfo(std::shared_ptr<MachineStatVariable> stat) {
  if (!stat) return;
  if (!_garage) _garage = node().GetComponentInParent<GarageScreen>();
  _machineStat = std::move(stat);
  if (_titleText) _titleText->SetText(ToUpper(_machineStat->statName()));
  if (_descriptionText) _descriptionText->SetText(_machineStat->description());
  if (LevelDisplay* level = _level.get()) level->SetLevel(_machineStat->currentLevel(), _machineStat->maxLevel(), 1);
  const bool maxed = _machineStat->isMaxLevel();
  if (_statsContainer) _statsContainer->SetActive(!maxed);
  // At the maximum there is no next level to compare with, so GetUpgradeStat is not asked, and the
  // empty list makes ShowBars hide the bars of the stat shown before.
  const std::vector<UpgradeStat> bars = maxed ? std::vector<UpgradeStat>{} : _machineStat->GetUpgradeStat();
  StatDisplay::ShowBars(bars, _statDisplays, _statsTemplate.get(), _statsContainer.get());
  for (const Ref<UpgradeMachineStatButton>& button : _upgradeButtons) {
    if (!button) continue;
    button->SetMachineStat(_machineStat);
    button->node().SetActive(true);
  }
  if (MachineStatList* list = _list.get()) list->HighlightStat(_machineStat.get());
  ShowPopup();
}

void MachineStatInfoPopup::ShowPopup() {
  // The opening animation plays only if the panel was closed or closing; a refresh after an
  // upgrade keeps it still. Kill stops a closing tween that would otherwise pull the scale back
  // towards 0.
  if (!node().activeSelf() || _isHiding) {
    if (Node* contents = _contents.get()) {
      Tweens::Kill(*contents);
      contents->transform().SetLocalScale(Vec2(0));
      Tweens::Scale(*contents, 1, 0.3f).SetEase(Ease::OutBack);
    }
    _isHiding = false;
    node().SetActive(true);
  }
  OpenPopup();
  // Laid out after the node is active and just for the bars in use.
  for (const Ref<StatDisplay>& display : _statDisplays) {
    if (display && display->node().activeSelf()) display->RebuildLayout();
  }
  // Raised on each SetInfo, refreshes included, so a listener may hear it several times between
  // two closings.
  EventPopupOpen.Raise();
}

void MachineStatInfoPopup::HidePopup() {
  // A background tap, a tab change and the back key may all ask; it closes once.
  if (_isHiding || !node().activeSelf()) return;
  ClosePopup();
  // Set before the tween starts, so a second request during its 0.3 seconds returns at the top.
  // Complete first brings an unfinished opening to its end, and the shrinking starts from there.
  _isHiding = true;
  if (Node* contents = _contents.get()) {
    Tweens::Complete(*contents);
    Tweens::Scale(*contents, 0, 0.3f)
        .OnComplete(
            [this] {
              _isHiding = false;
              OnHideAnimationComplete();
            },
            this);
  } else {
    _isHiding = false;
    OnHideAnimationComplete();
  }
  if (MachineStatList* list = _list.get()) list->HighlightStat(nullptr);
  // The highlight goes and this event is raised when closing starts, not when the contents have
  // finished shrinking.
  EventPopupClose.Raise();
}

// Raises the stat by one level. It takes no payment and does not test the maximum, so the caller
// must have settled both.
void MachineStatInfoPopup::Upgrade(int gemsSpent) {
  if (!_machineStat) return;
  // Read before the level rises; afterwards it would be the price of the following level, and the
  // record below would be wrong.
  const int cost = _machineStat->nextUpgradeCost();
  if (MachineStatList* list = _list.get()) {
    if (MachineStatDisplay* display = list->GetDisplay(_machineStat.get())) display->Pulse();
  }
  _machineStat->SetCurrentLevel(_machineStat->currentLevel() + 1);
  EventMachineUpgrade.Raise();
  SoundManager::PlaySound("upgrade", true);
  SetInfo(_machineStat);
  // Records the level just reached and what was paid: 20 gems give "gems" and 20, while 0 gems
  // give "gold" and the price read above.
  AnalyticsController::tracker().TrackHexPartUpgraded(
      MachineStatTypeExtensions::GetAnalyticsName(_machineStat->statType), _machineStat->currentLevel(),
      gemsSpent > 0 ? "gems" : "gold", "hex_specifics", gemsSpent > 0 ? gemsSpent : cost, 0, 0);
}

}  // namespace sv
