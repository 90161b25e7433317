#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

class Button;
class Image;
class Label;
class Mission;
class ParticleSystem;

/// One chain's current step: what to do, what is left and its gems, with a claim button that works once the step is
/// achieved. A claim brings up the next step; a chain whose last step is claimed reads as complete.
class ContinuousMissionDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;

  /// Hides the row when the list has no chain at its index.
  void UpdateDisplay();
  /// Only an achieved step that has not been claimed pays.
  void ClaimReward();

 private:
  Mission* mission() const;

  /// Its chain's place in the list, from 0.
  int _missionIndex = 0;
  Ref<Image> _bg;
  Sprite _evenBg, _oddBg;
  Ref<Button> _actionButton;
  Ref<Image> _actionButtonIcon;
  Ref<Label> _claimText, _claimedText;
  Color _incompleteColor, _claimColor, _completeColor;
  Sprite _incompleteSprite, _completeSprite;
  Ref<Label> _description, _progress, _reward;
  Ref<ParticleSystem> _particles;
  bool _isInitialized = false;
};

}  // namespace sv
