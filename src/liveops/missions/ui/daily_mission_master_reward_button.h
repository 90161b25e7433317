#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace sv {

class Image;
class Label;
class ParticleSystem;

/// The coins for achieving all three of the day's missions: lit once they are, "Claimed" once paid.
class DailyMissionMasterRewardButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;

  void UpdateDisplay();
  /// Pays once a day, and only once all three missions are achieved.
  void ClaimReward();

 private:
  Ref<Image> _image;
  Ref<Label> _text;
  Color _inactiveColor;
  Ref<ParticleSystem> _particles;
  /// What the reward holds besides coins; there is never any.
  Ref<Node> _preview;
  /// The image's own colour.
  Color _activeColor;
  bool _isInitialized = false;
};

}  // namespace sv
