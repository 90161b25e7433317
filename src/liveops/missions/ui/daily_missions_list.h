#pragma once

#include "engine/scene/component.h"
#include "ui/localization/text_id.h"

namespace sv {

class Button;
class Label;

/// The daily tab: the day's three missions, their master reward, the time until the next draw, and an offer to swap
/// the achieved missions for new ones at once.
class DailyMissionsList : public Component {
 public:
  static constexpr std::string_view RESET_AD_PLACEMENT = "HUB_RESETDAILYMISSIONS";

  void Describe(Fields& fields) override;
  void Update() override;

  void Show();
  void Hide();
  /// Asks for an ad, and draws new missions in place of the achieved ones once it has been watched.
  void ResetMissions();
  void CheckAnalytics();

 private:
  void OnAdComplete(bool success);
  void RefreshDisplays();

  Ref<Label> _timeLeftText;
  /// Around the time left; either may be empty.
  TextId _timeLeftPrefix, _timeLeftSuffix;
  Ref<Button> _resetMissions;
};

}  // namespace sv
