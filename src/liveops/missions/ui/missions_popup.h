#pragma once

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "ui/popups/base_popup.h"

namespace sv {

class CanvasGroup;
class ContinuousMissionsList;
class DailyMissionsList;
class Image;
class IntVariable;

/// The missions, on two tabs: the chains that pay gems, and the day's three that pay coins. It always opens on the
/// chains. A tab shows only once enough levels are unlocked, and the daily one only once the day's missions exist;
/// until then a title stands in place of the tabs. A marker on the tab not shown says that it has news.
class MissionsPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  /// `onClose` runs once the popup has closed.
  void Show(std::function<void()> onClose);
  void Hide() { ClosePopup(); }
  void ShowContinuousMissions();
  /// Ignored while the daily tab is locked.
  void ShowDailyMissions();
  void UpdateTabs();

  bool isContinuousMissionsActive() const { return _isContinuousMissionsActive; }
  /// Too few levels are unlocked, or the day's missions have not been drawn yet.
  bool isDailyTabLocked() const;

 private:
  Ref<Node> tabsParent, titlesParent, dailyTitle, continuousTitle;
  Ref<CanvasGroup> dailyTabGroup, continuousTabGroup;
  Ref<Image> dailyTabImage, continuousTabImage;
  Color enabledTabColor, disabledTabColor;
  float disabledTabAlpha = 0.6f;
  Ref<Node> dailyViolator, continuousViolator;
  /// In unlocked levels.
  std::shared_ptr<IntVariable> dailyMissionsUnlock, continuousMissionsUnlock;
  Ref<DailyMissionsList> dailyList;
  Ref<ContinuousMissionsList> continuousList;
  bool _isContinuousMissionsActive = true;
};

}  // namespace sv
