#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/popups/base_popup.h"

namespace sv {

class DailyRewardDisplay;
class DailyRewardsList;
class Label;
class LocalizationVariable;
class TimeLoadingBlocker;
struct DailyReward;

/// The login rewards: a page of consecutive days, the claimed ones ticked and today's marked, and the time to the
/// next. A tap anywhere pays today's reward when it is due, and closes the popup otherwise.
class DailyPopup : public BasePopup {
 public:
  /// Seconds after opening in which taps are ignored.
  static constexpr float CANT_INTERACT_TIME = 0.5f;

  void Describe(Fields& fields) override;
  void Update() override;

  void Show(std::function<void()> onClose = {});
  void Hide();
  void TapAnywhereAction();
  /// With the time at last known: whether a reward is due, and which.
  void UpdateRewards(int timeEpoch);
  /// Draws the page that holds the next day to claim while one is due, else the last claimed day.
  void UpdateDisplay();
  void PlayConfetti();

  /// The page's length.
  int numDays() const { return static_cast<int>(_displays.size()); }
  /// Nothing is due now.
  bool isClaimed() const { return _isClaimed; }
  /// The first day of the page drawn last.
  int pageStart() const { return _pageStart; }
  /// Null while nothing is due.
  const DailyReward* rewardToClaim() const { return _rewardToClaim; }

 private:
  const DailyRewardsList* list() const;
  void Grant(const DailyReward& reward);
  void ShowObtained(const DailyReward& reward, int coins);
  void HideConfetti();

  std::vector<Ref<DailyRewardDisplay>> _displays;
  Ref<Label> _timeLeftText;
  std::shared_ptr<LocalizationVariable> _timeLeftVariable;
  Ref<TimeLoadingBlocker> _loadingBlocker;
  Ref<Node> _confettiParent;

  const DailyReward* _rewardToClaim = nullptr;
  bool _isClaimed = true;
  float _canInteractTime = 0;
  int _playerDayNumber = 0;
  int _pageStart = 1;
};

}  // namespace sv
