#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace sv {

class Camera;
class FloatVariable;
class InGameScreen;
class Label;
class TextBlock;
class ParticleSystem;
class RectTransform;
class WorldLabel;

/// The metres from the level's start to the boulder.
class DistanceText : public Component {
 public:
  static constexpr int ORDER = 400;

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<Label> _text;
  float _startX = 0;
};

/// A line in the world at the best distance reached so far, which keeps to the boulder's height until it is near.
class BestScoreLine : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  float stopCopyDistance = 30;
  std::shared_ptr<FloatVariable> disableDistance;
};

/// A combo's phrase, which also pays the combo's coins.
class ComboText : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Dropped with its coins while a phrase shows, or the controls hint does.
  void Show(const std::string& phrase, int coins, bool showParticles);
  bool isShowing() const;

 private:
  Ref<InGameScreen> inGameScreen;
  Ref<Label> text;
  Ref<ParticleSystem> particles;
};

/// A damage number that jumps out of what was hit and flies to the goal's counter.
class DamageMover : public Component {
 public:
  static constexpr float UP_VELOCITY = 15;
  static constexpr float GRAVITY = -60;
  static constexpr float UP_DURATION = 0.25f;
  static constexpr float TOTAL_LIFETIME = 1;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

  void SetDamage(int damage);

 private:
  Vec2 velocity{0};
  float lifeTime = 0;
  Vec2 initPosition{0};
  bool isFlyingToCorner = false;
  Ref<Camera> _camera;
  Vec2 viewportTarget{1};
  Ref<WorldLabel> text;
  Gradient color;
};

/// Names the rival of a race, from the name tag of the level around it; on a sign in the level, or on the screen.
class RaceText : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  Ref<TextBlock> zombieNameDisplay;
};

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
  bool isShown() const { return node().activeInHierarchy(); }

 private:
  float CanvasWidth() const;

  Ref<RectTransform> top, bottom;
  float slideDuration = 0.3f;
  Vec2 _topAnchoredPosition{0}, _bottomAnchoredPosition{0};
  bool _hasRestPositions = false;
};

}  // namespace sv
