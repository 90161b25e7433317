#pragma once

#include "ui/popups/simple_popup.h"

namespace sv {

/// The chain of five rewards behind the hub's chain button.
// TODO(#11): the steps, their claims, the lock between cycles and the confetti.
class ChainRewardPopup : public SimplePopup {
 public:
  using SimplePopup::Show;
  /// Called on the template whenever the hub's chain button shows.
  // TODO(#11): report that the chain's ads are ready once the lock has run out.
  void SendChainRewardsReadyAnalytics() const {}
};

}  // namespace sv
