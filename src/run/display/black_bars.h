/*
 * A pair of screen bars reached through one shared instance, shown and hidden by sliding.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace sv {

class RectTransform;

/// The cinematic bars of slow motion.
class BlackBars : public Component {
 public:
  static BlackBars* instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;
  void Start() override;

  void Show();
  void Hide();
  // Still true while Hide slides the bars out, since the node goes off only when that ends.
  bool isShown() const { return node().activeInHierarchy(); }

 private:
  float CanvasWidth() const;

  Ref<RectTransform> top, bottom;
  float slideDuration = 0.3f;
  Vec2 _topAnchoredPosition{0}, _bottomAnchoredPosition{0};
  // Until this is set, the two rest positions hold no real places.
  bool _hasRestPositions = false;
};

}  // namespace sv
