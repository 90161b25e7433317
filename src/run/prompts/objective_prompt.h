#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Label;
class RaceObjectivePrompt;
class RectTransform;

/// The banner that names the level's goal as a run starts: it slides down from above the screen, holds, and slides
/// back up. A race shows the versus card in its place; a boss or coin level, and the tutorial, show none. Its texts
/// stand as they are, untranslated.
class ObjectivePrompt : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  /// Each time it is switched on: it waits for the whole-screen cover to lift.
  void OnEnable() override;
  void OnDisable() override;

  void PrepareAnimation();
  void StartAnimation();
  /// The ordinary body, or the race's card.
  void SetPrompt(bool isNormal);
  void OnUnblockComplete();

 private:
  Ref<Label> primaryText;
  Ref<Label> secondaryText;
  /// Shows while the level's hidden chest is still to be found.
  Ref<Node> optionalText;
  Ref<Node> normalPrompt;
  Ref<RaceObjectivePrompt> racePrompt;
  float moveDuration = 0.5f;
  float holdDuration = 2;

  Ref<RectTransform> _rectTransform;
  Vec2 _anchoredPosition{0};
  Vec2 _offsetAnchoredPosition{0};
};

}  // namespace sv
