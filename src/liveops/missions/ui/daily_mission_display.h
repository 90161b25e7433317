#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace sv {

class Image;
class Label;
class Mission;
class ParticleSystem;

/// One of the day's missions: what to do and a bar while it is open, its coins once achieved, and "Claimed" after.
/// Its action button claims.
class DailyMissionDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;

  void UpdateDisplay();
  /// Only an achieved mission that has not been claimed pays.
  void ClaimReward();

 private:
  /// Null before the day's missions are drawn.
  Mission* mission() const;

  /// Its slot, 0 to 2.
  int _missionIndex = 0;
  Ref<Image> _actionButtonImage, _fillImage;
  Color _claimedColor;
  Ref<Label> _description, _actionText;
  Ref<ParticleSystem> _particles;
  /// The action button's own colour, which an achieved mission shows.
  Color _achievedColor;
  bool _isInitialized = false;
};

}  // namespace sv
