/*
 * Runs the garage's tab bar: which page is in front, how pages slide, and which tabs are locked or
 * carry a badge. A click goes from the tab to the controller, which turns the old tab off and the
 * new one on, raises EventTabChange and then starts the slide. Each tab swaps its own sprites,
 * tells its listeners and puts the controller's blocker up or down. Locks are worked out when a
 * tab is enabled, so a switch shows what the last enabling found. While _isScreensAnimating is
 * set, ShowScreen refuses further switches.
 */
#include "garage/screen/garage_tabs.h"

#include <cmath>

#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "garage/model/inventory.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/i_tab_listener.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(GarageTab);
SV_COMPONENT(GarageTabController);

namespace {

std::string_view AnalyticsId(GarageTabScreen screen) {
  switch (screen) {
    case GarageTabScreen::Weapons: return "weapons_menu";
    case GarageTabScreen::CosmeticsPilot: return "skins_menu";
    case GarageTabScreen::Machine: return "machines_menu";
    case GarageTabScreen::Stats: return "stats_menu";
    case GarageTabScreen::CosmeticsParticles: return "trails_menu";
    default: return {};
  }
}

}  // namespace

void GarageTab::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("screen", screen);
  fields("screenContainer", _screenContainer);
  fields("tabListeners", _tabListeners);
  fields("screenContainerOffset", _screenContainerOffset);
  fields("screenContainerGrowAmount", _growAmount);
  fields("actionButtonsOffset", actionButtonsOffset);
  fields("boulderPosition", boulderPosition);
  fields("unlockLevel", unlockLevel);
  fields("unlockCheckpoint", unlockCheckpoint);
  fields("newViolator", _newViolator);
  fields("upgradeViolator", _upgradeViolator);
  fields("bg", _bg);
  fields("icon", _icon);
  fields("selectedButtonSprite", _selectedButtonSprite);
  fields("unselectedButtonSprite", _unselectedButtonSprite);
  fields("selectedIconSprite", _selectedIconSprite);
  fields("unselectedIconSprite", _unselectedIconSprite);
}

void GarageTab::OnCreate() {
  BaseButton::OnCreate();
  _tabController = node().GetComponentInParent<GarageTabController>();
  _garage = node().GetComponentInParent<GarageScreen>();
  // The resting place is read once, before any slide has moved the page. Slides are measured from
  // these values and SetScreenImmediate puts the page back on them, so a later reading could catch
  // it halfway.
  if (_screenContainer) {
    _defaultPosition = _screenContainer->anchoredPosition();
    _defaultSize = _screenContainer->sizeDelta();
  }
}

RectTransform& GarageTab::page() const { return *_screenContainer; }

bool GarageTab::hasPage() const { return static_cast<bool>(_screenContainer); }

// With level 5 and checkpoint 2, four unlocked levels lock the tab whatever the progress; five
// with progress 2.0 still lock it, five with 2.5 open it, and six open it regardless of progress.
bool GarageTab::IsLocked(int unlockedCount, float lastProgress, int level, int checkpoint) {
  return unlockedCount < level || (unlockedCount == level && !(lastProgress > static_cast<float>(checkpoint)));
}

void GarageTab::UpdateLock() {
  LevelController* levels = LevelController::instance();
  // A threshold of zero or less means no lock at all. _lockText keeps its old value here, as
  // SetActiveTab passes it on only for a locked tab.
  if (!levels || unlockLevel <= 0) {
    _isLocked = false;
    return;
  }
  const int unlocked = static_cast<int>(levels->unlockedLevels().size());
  const auto& progress = levels->levelProgress();
  // Level numbers start at 1 and the progress table at 0, so level 5 reads entry 4. An entry
  // outside the table counts as no progress, which with a checkpoint of 0 or more keeps the tab
  // locked at the threshold level.
  const int last = levels->lastUnlockedLevelNumber() - 1;
  const float lastProgress = last >= 0 && last < static_cast<int>(progress.size()) ? progress[last] : 0;
  _isLocked = IsLocked(unlocked, lastProgress, unlockLevel, unlockCheckpoint);
  const std::string reach = SVLocalization::GetTranslation("GARAGE_LOCK_REACH");
  const std::string toUnlock = SVLocalization::GetTranslation("GARAGE_LOCK_TO_UNLOCK");
  if (unlocked < unlockLevel) {
    _lockText =
        fmt::format("{}\n{}{}\n{}", reach, SVLocalization::GetTranslation("GARAGE_LOCK_LEVEL"), unlockLevel, toUnlock);
    return;
  }
  const auto& set = levels->mainLevelSet().levels;
  if (set.empty()) return;
  // A threshold past the tables is read at their nearest entry.
  const GameLevel& level = set[std::clamp(unlockLevel - 1, 0, static_cast<int>(set.size()) - 1)];
  const auto& rewards = level.GetRewards(false);
  const float distance =
      rewards.empty() ? 0 : rewards[std::clamp(unlockCheckpoint - 1, 0, static_cast<int>(rewards.size()) - 1)].distance;
  // Rounded up, so a checkpoint at 120.3 is shown as 121 and a player who covers the shown
  // distance has reached it.
  _lockText = fmt::format("{}\n{}{}\n{}", reach, static_cast<int>(std::ceil(distance)),
                          SVLocalization::GetTranslation("DISTANCE_UNIT"), toUnlock);
}

void GarageTab::OnEnable() {
  BaseButton::OnEnable();
  UpdateLock();
  if (CoinsController* coins = CoinsController::instance()) {
    // Dropping an earlier subscription first keeps it to one, even if the tab is enabled twice
    // without a disable between.
    coins->EventCoinsChange.Unsubscribe(this);
    coins->EventCoinsChange.Subscribe(this, &GarageTab::UpdateViolators);
  }
  UpdateViolators();
}

void GarageTab::OnDisable() {
  BaseButton::OnDisable();
  if (CoinsController* coins = CoinsController::instance()) coins->EventCoinsChange.Unsubscribe(this);
}

void GarageTab::OnClick() {
  BaseButton::OnClick();
  ActivateTab();
}

void GarageTab::ActivateTab() {
  GarageTabController* controller = _tabController.get();
  // ShowScreen refuses a switch during a slide too, but only after its one-argument form has
  // reported the page to analytics. Stopping here also keeps the hand animation going and _didOpen
  // unchanged for a click that leads nowhere.
  if (!controller || controller->isScreensAnimating()) return;
  if (GarageScreen* garage = _garage.get()) garage->CancelHandAnimation();
  controller->ShowScreen(screen);
  _didOpen = true;
}

void GarageTab::ShowLook(bool selected) {
  if (_bg) _bg->SetSprite(selected ? _selectedButtonSprite : _unselectedButtonSprite);
  if (_icon) _icon->SetSprite(selected ? _selectedIconSprite : _unselectedIconSprite);
}

void GarageTab::SetActiveTab() {
  ShowLook(true);
  if (GarageTabController* controller = _tabController.get()) {
    _isLocked ? controller->EnableBlocker(_lockText) : controller->DisableBlocker();
  }
  TellListeners(true);
  if (GarageScreen* garage = _garage.get()) {
    if (BoulderPositioner* positioner = garage->boulderPositioner()) {
      positioner->SetPosition(boulderPosition, !garage->isTransitioning());
    }
  }
  _isActiveTab = true;
}

void GarageTab::SetInactiveTab() {
  ShowLook(false);
  TellListeners(false);
  _isActiveTab = false;
  UpdateViolators();
}

// Badges are worked out from scratch, so repeated calls give the same result. For weapons and
// machines, something new in the inventory keeps the upgrade badge off, while the new badge itself
// stays hidden on those tabs.
void GarageTab::UpdateViolators() {
  const Inventory& inventory = Inventory::activeInventory();
  // Without a wallet nothing is affordable.
  const bool hasWallet = CoinsController::instance() != nullptr;
  const auto show = [](const Ref<Node>& badge, bool shown) {
    if (badge) badge->SetActive(shown);
  };
  switch (screen) {
    case GarageTabScreen::Weapons:
      show(_newViolator, false);
      show(_upgradeViolator, hasWallet && !inventory.HasNewUnlockedWeapons() && inventory.CanAffordWeaponUpgrade());
      break;
    case GarageTabScreen::Machine:
      show(_newViolator, false);
      show(_upgradeViolator, hasWallet && !inventory.HasNewMachines() && inventory.CanAffordMachineUpgrade());
      break;
    case GarageTabScreen::Stats:
      show(_newViolator, false);
      show(_upgradeViolator, hasWallet && inventory.CanAffordStatUpgrade());
      break;
    case GarageTabScreen::CosmeticsPilot:
    case GarageTabScreen::CosmeticsParticles:
      show(_newViolator, CosmeticLoader::instance() && CosmeticLoader::instance()->HasNewCosmetics());
      break;
    default: break;
  }
}

void GarageTab::TellListeners(bool isOpen) const {
  for (const Ref<Node>& listener : _tabListeners) {
    if (!listener) continue;
    for (ITabListener* each : listener->GetComponents<ITabListener>()) isOpen ? each->OnTabOpen() : each->OnTabClose();
  }
}

Vec2 GarageTab::OffScreenPosition() const {
  const Vec2 size = _screenContainer ? _screenContainer->size() : Vec2(0);
  // The offset counts in page sizes: an offset of 1 across, with a page 800 wide resting at 0,
  // gives 800. The size is the page's current one, so resizing it beforehand moves the result.
  return _defaultPosition + _screenContainerOffset * size;
}

void GarageTabController::Describe(Fields& fields) {
  fields("tabs", _tabs);
  fields("blocker", _blocker);
  fields("blockerText", _blockerText);
}

void GarageTabController::OnCreate() { _garage = node().GetComponentInParent<GarageScreen>(); }

GarageTabScreen GarageTabController::activeScreen() const {
  return _activeTab ? _activeTab->screen : GarageTabScreen::None;
}

GarageTab* GarageTabController::GetTab(TabScreen screen) const {
  for (const Ref<GarageTab>& tab : _tabs) {
    if (tab && tab->screen == screen) return tab.get();
  }
  return nullptr;
}

void GarageTabController::SetScreenImmediate(TabScreen screen) {
  const TabScreen current = activeScreen();
  if (screen == current) return;
  for (const Ref<GarageTab>& tab : _tabs) {
    if (!tab || !tab->hasPage()) continue;
    RectTransform& page = tab->page();
    if (tab->screen == screen) {
      // A slide still running would go on moving the page after it is put in place below.
      Tweens::Kill(page.node());
      page.node().SetActive(true);
      tab->SetActiveTab();
      page.SetAnchoredPosition(tab->screenContainerDefaultPosition());
      page.SetSizeDelta(tab->screenContainerDefaultSizeDelta());
    } else {
      page.node().SetActive(false);
      tab->SetInactiveTab();
    }
  }
  // Set after the loop, so listeners told by SetActiveTab still get the old page from
  // activeScreen(), while receivers of EventTabChange get the new one.
  _activeTab = GetTab(screen);
  // Cleared here too, so a jump made in the middle of a slide does not leave ShowScreen refusing
  // later switches.
  _isScreensAnimating = false;
  EventTabChange.Raise(current, screen);
}

void GarageTabController::ShowScreen(TabScreen screen) {
  const std::string_view id = AnalyticsId(screen);
  if (!id.empty() && AnalyticsController::instance()) AnalyticsController::tracker().ScreenScreenShown(id);
  std::function<void()> onComplete;
  if (screen == TabScreen::Weapons) {
    onComplete = [garage = _garage] {
      if (garage) garage->CheckNextPendingEvent(true);
    };
  }
  ShowScreen(screen, std::move(onComplete));
}

void GarageTabController::ShowScreen(TabScreen screen, std::function<void()> onComplete) {
  if (_isScreensAnimating) return;
  GarageTab* next = GetTab(screen);
  if (!next || !next->hasPage()) {
    return Log::Warning("[GarageTabController] There is no tab for the page {}.", EnumName(screen));
  }
  GarageTab* old = _activeTab.get();
  const TabScreen oldScreen = activeScreen();
  if (old) old->SetInactiveTab();
  // The new tab is recorded before it is told, so its listeners and the event's receivers already
  // get the new page from activeScreen().
  _activeTab = next;
  next->SetActiveTab();
  EventTabChange.Raise(oldScreen, screen);
  RectTransform& nextPage = next->page();
  // A click on the open tab ends here: both tab calls and the event have run, but there is no
  // slide and onComplete is not called.
  if (nextPage.node().activeSelf()) return;
  nextPage.node().SetActive(true);
  nextPage.node().SetAsLastSibling();
  _isScreensAnimating = true;
  Tweens::Kill(nextPage.node());
  if (old && old->hasPage()) {
    RectTransform& oldPage = old->page();
    Tweens::Kill(oldPage.node());
    UiTweens::SizeDelta(oldPage, old->OffScreenSize(), TRANSITION_DURATION);
    Node* oldNode = &oldPage.node();
    UiTweens::AnchoredMove(*oldNode, old->OffScreenPosition(), TRANSITION_DURATION)
        .OnComplete([oldNode] { oldNode->SetActive(false); }, oldNode);
  }
  // Size before place, because OffScreenPosition multiplies by the current size. A page 800 wide
  // that grows by 100, with an offset of 1, therefore starts 900 from its rest.
  nextPage.SetSizeDelta(next->OffScreenSize());
  nextPage.SetAnchoredPosition(next->OffScreenPosition());
  UiTweens::SizeDelta(nextPage, next->screenContainerDefaultSizeDelta(), TRANSITION_DURATION);
  UiTweens::AnchoredMove(nextPage.node(), next->screenContainerDefaultPosition(), TRANSITION_DURATION)
      .OnComplete(
          [this, onComplete = std::move(onComplete)] {
            // Cleared before the callback, so that the callback may itself switch pages.
            _isScreensAnimating = false;
            if (onComplete) onComplete();
          },
          this);
  if (GarageScreen* garage = _garage.get()) {
    if (RectTransform* buttons = garage->actionButtonsContainer()) {
      // Measured from the buttons' default place, not from where they are now, so the offsets of
      // successive tabs do not add up.
      UiTweens::AnchoredMove(buttons->node(), garage->actionButtonsDefaultPosition() + next->actionButtonsOffset,
                             TRANSITION_DURATION);
    }
  }
}

void GarageTabController::EnableBlocker(const std::string& text) {
  if (!_blocker) return;
  if (_blockerText) _blockerText->SetText(text);
  _blocker->node().SetActive(true);
  // A fade-out still under way would deactivate the blocker at its end, just after it was shown.
  Tweens::Kill(*_blocker);
  UiTweens::Fade(*_blocker, 1, 0.25f);
}

void GarageTabController::DisableBlocker() {
  if (!_blocker) return;
  Tweens::Kill(*_blocker);
  Node* blocker = &_blocker->node();
  UiTweens::Fade(*_blocker, 0, 0.25f).OnComplete([blocker] { blocker->SetActive(false); }, blocker);
}

void GarageTabController::ResetDidOpen() {
  for (const Ref<GarageTab>& tab : _tabs) {
    if (tab) tab->ResetDidOpen();
  }
}

}  // namespace sv
