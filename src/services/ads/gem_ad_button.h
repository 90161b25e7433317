#pragma once

#include <memory>

#include "services/ads/ad_button.h"

namespace sv {

class IntVariable;
class LocalizationVariable;

/// The store's free gems: a grant, then a blocker over the button that counts down the ads controller's restart
/// duration. Without the server's time it stays blocked.
class GemAdButton : public AdButton {
 public:
  static constexpr std::string_view GEM_AD_LAST_WATCH_TIME_KEY = "GEM_AD_LAST_WATCH_TIME";

  /// -1 before the first grant; at most 0 once gems are free again. The device's time stands in for the server's.
  static int ComputeTimeToFreeGems();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnClick() override;
  void OnAdComplete(bool success) override;
  void OnTimeLoaded();

  bool isBlocked() const;

 private:
  static int EngineSecond();

  Ref<Node> blocker;
  Ref<Label> timeLeftText;
  std::shared_ptr<LocalizationVariable> timeLeftVariable;
  std::shared_ptr<IntVariable> gemsAdAmount;
  int _unblockTime = -1;
};

}  // namespace sv
