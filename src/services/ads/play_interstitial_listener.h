#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sv {

/// The base of components that pick a moment for an interstitial. The game shows none, whatever they decide.
class PlayInterstitialListener : public Component {
 public:
  virtual std::string placement() const = 0;
  /// Whether the pacing rules allow one now.
  virtual bool isShowAdValid() const = 0;

  void Start() override { Initialize(); }

  bool isShowAd() const { return false; }
  void ShowInterstitial() {}

 protected:
  /// Subscribes to whatever marks the moment.
  virtual void Initialize() = 0;
};

}  // namespace sv
