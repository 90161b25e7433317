#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "garage/screen/boulder_positioner.h"
#include "garage/screen/garage_tab_screen.h"
#include "ui/buttons/base_button.h"

namespace sv {

class CanvasGroup;
class GarageScreen;
class GarageTabController;
class Label;
class RectTransform;

/// One button of the garage's tab bar, with its page. A locked tab still opens its page, under the blocker.
class GarageTab : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick() override;

  void ActivateTab();
  void SetActiveTab();
  void SetInactiveTab();
  void UpdateViolators();
  void ResetDidOpen() { _didOpen = false; }

  /// Locked while fewer than `unlockLevel` levels are unlocked, or while that last level has passed no more than
  /// `unlockCheckpoint` checkpoints. `lockText` is then the blocker's text.
  static bool IsLocked(int unlockedCount, float lastProgress, int unlockLevel, int unlockCheckpoint);

  /// Only for a tab that `hasPage`.
  RectTransform& page() const;
  bool hasPage() const;
  Vec2 screenContainerDefaultPosition() const { return _defaultPosition; }
  Vec2 screenContainerDefaultSizeDelta() const { return _defaultSize; }
  Vec2 OffScreenPosition() const;
  Vec2 OffScreenSize() const { return _defaultSize + _growAmount; }

  GarageTabScreen screen = GarageTabScreen::None;
  Vec2 actionButtonsOffset{0};
  /// Where the boulder view stands while this tab is open.
  BoulderPositioner::Position boulderPosition = BoulderPositioner::Position::Up;
  int unlockLevel = 0;
  int unlockCheckpoint = 0;
  bool isLocked() const { return _isLocked; }
  bool didOpen() const { return _didOpen; }
  bool isActiveTab() const { return _isActiveTab; }
  const std::string& lockText() const { return _lockText; }

 private:
  void UpdateLock();
  void ShowLook(bool selected);

  void TellListeners(bool isOpen) const;

  Ref<RectTransform> _screenContainer;
  std::vector<Ref<Node>> _tabListeners;
  Vec2 _screenContainerOffset{0};
  Vec2 _growAmount{0};
  Vec2 _defaultPosition{0};
  Vec2 _defaultSize{0};
  Ref<Node> _newViolator, _upgradeViolator;
  Ref<Image> _bg, _icon;
  Sprite _selectedButtonSprite, _unselectedButtonSprite, _selectedIconSprite, _unselectedIconSprite;
  Ref<GarageTabController> _tabController;
  Ref<GarageScreen> _garage;
  std::string _lockText;
  bool _isLocked = false;
  bool _didOpen = false;
  bool _isActiveTab = false;
};

/// The garage's tab bar: shows one page at a time and slides between them.
class GarageTabController : public Component {
 public:
  using TabScreen = GarageTabScreen;
  static constexpr float TRANSITION_DURATION = 0.3f;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  TabScreen activeScreen() const;
  GarageTab* GetTab(TabScreen screen) const;
  void SetScreenImmediate(TabScreen screen);
  /// A tab button's switch: records it, and for the weapons page runs the garage's pending events afterwards.
  void ShowScreen(TabScreen screen);
  void ShowScreen(TabScreen screen, std::function<void()> onComplete);
  void EnableBlocker(const std::string& text);
  void DisableBlocker();
  void ResetDidOpen();
  bool isScreensAnimating() const { return _isScreensAnimating; }
  GarageScreen* garage() const { return _garage.get(); }

  Event<TabScreen, TabScreen> EventTabChange;

 private:
  std::vector<Ref<GarageTab>> _tabs;
  Ref<CanvasGroup> _blocker;
  Ref<Label> _blockerText;
  Ref<GarageScreen> _garage;
  Ref<GarageTab> _activeTab;
  bool _isScreensAnimating = false;
};

}  // namespace sv
