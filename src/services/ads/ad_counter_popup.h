#pragma once

#include <functional>
#include <memory>

#include "ui/popups/base_popup.h"

namespace sv {

class Image;
class Label;
class LocalizationVariable;
class ParticleSystem;

/// The ad counter's progress: a bar fills from the last count shown to the new one, and a full bar offers the claim.
/// No flow opens it.
class AdCounterPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  void Show(int gemRewardCount, int lastShownProgress, int targetProgress, int maxProgress,
            std::function<void()> onClaimCallback);
  void UpdateShownProgress(int currentTarget, int lastShownProgress);
  void Claim();
  /// Refused while the claim is offered.
  void AttemptClose();

  float fill() const;
  bool isClaimShown() const;

 private:
  void StartFill();
  Routine Fill();
  void FinishFill(float value);

  float animationDuration = 1;
  float animationDelay = 0.5f;
  std::shared_ptr<LocalizationVariable> _gemLoc;
  Ref<Label> _progressLabel;
  Ref<Label> _description;
  Ref<Node> _tapAnywhereLabel;
  Ref<Node> _claimButton;
  Ref<Image> _fillImage;
  Ref<ParticleSystem> _onProgressCompleteParticle;
  Ref<ParticleSystem> _onClaimedParticle;

  int _gemRewardValue = 1;
  float _startingFill = 0;
  float _targetValue = 0;
  int _targetProgress = 0;
  int _maxProgress = 1;
  RoutineHandle _fillAnimation;
  std::function<void()> OnClaimCallback;
};

}  // namespace sv
