#pragma once

#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace sv {

/// Throws short-lived sprites. An effect is one of these, or a tree of them that plays and stops as one.
///
/// A field that is a pair is a range from which each particle draws, with a generator of the system's own. Lengths are
/// metres at the node's scale, so under a canvas they are design pixels. Being disabled stops and clears it.
class ParticleSystem : public Renderer {
 public:
  /// What happens to the node once it has played and the last particle in its tree is gone.
  enum class Ending { Stay, Deactivate, Destroy };

  ParticleSystem() : Renderer(Role::Single, SortingLayer::Effects) {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(DrawList& list) override;
  bool MayShowIn(const Rect&) override { return !particles.empty(); }

  /// These three also reach the active systems below. `Play` starts over, except in a loop that is running.
  void Play();
  /// Lets the particles live out their lives.
  void Stop();
  void Clear();
  /// Adds particles at once, playing or not.
  void Emit(int count);

  bool isPlaying() const { return isRunning; }
  /// Whether it or a system below is playing or has particles.
  bool isAlive() const;
  int particleCount() const { return static_cast<int>(particles.size()); }

  /// While off, a playing system throws nothing of its own accord.
  void SetEmitting(bool isEmitting) { _emitting = isEmitting; }
  float rate() const { return _rate; }
  void SetRate(float perSecond) { _rate = perSecond; }
  void SetStartSpeed(float speed) { _speed = Vec2(speed); }
  void SetStartColor(Color color) { _color.keys = {{0, color}}; }
  /// Each particle takes the colour at a random place.
  void SetStartColor(const Gradient& colors) { _color = colors; }
  const Gradient& colorOverLife() const { return _colorOverLife; }
  void SetColorOverLife(const Gradient& colors) { _colorOverLife = colors; }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    Color color;
    int sprite;
  };

  /// What a particle that shows a sprite needs of it to be drawn.
  struct SpriteMeasures {
    /// Null until worked out.
    const Texture* texture = nullptr;
    Rect rect, uv;
    float across = 0, up = 0, reachPerSize = 0;
  };

  void Begin();
  void Advance(float seconds);
  void Move(float seconds);
  void EmitDue(float seconds);
  void Spawn(Vec2 worldOffset);
  void EndIfDone();
  float Pick(Vec2 range) { return random.Range(range.x, range.y); }
  /// One authored metre in the space that the particles live in.
  float Unit() const;

  std::vector<Sprite> _sprites;
  bool _additive = false;
  Gradient _color;
  Gradient _colorOverLife;
  /// A particle's width.
  Vec2 _size{0.3f};
  Curve _sizeOverLife = Curve::Constant(1);
  Vec2 _lifetime{1};
  Vec2 _speed{0};
  Vec2 _rotation{0};
  Vec2 _spin{0};
  /// Above 0, a particle points where it flies, and grows longer by this share of its width for each metre a second.
  float _stretch = 0;
  /// Metres a second squared, downwards.
  float _gravity = 0;
  /// The share of its speed that a particle loses, per second.
  float _drag = 0;

  /// They leave in a fan `spread` degrees wide around `direction`, from anywhere in a box plus a circle.
  float _direction = 90;
  float _spread = 360;
  Vec2 _box{0};
  float _radius = 0;

  /// At the start of each round.
  int _burst = 0;
  float _rate = 0;
  float _ratePerMetre = 0;
  int _maxParticles = 300;
  float _delay = 0;
  float _duration = 0.1f;
  bool _looping = false;
  /// Starts as if it had been playing for a lifetime already.
  bool _prewarm = false;
  bool _playOnEnable = true;
  bool _emitting = true;
  /// Particles move with the node instead of staying behind.
  bool _local = false;
  bool _unscaledTime = false;
  Ending _ending = Ending::Stay;

  RandomStream random;
  std::vector<Particle> particles;
  /// Kept from frame to frame for its room, and worked out afresh in each drawing.
  std::vector<SpriteMeasures> measures;
  bool isRunning = false;
  bool isBurstDue = false;
  bool isEndingDue = false;
  /// Seconds into the round; negative during the delay.
  float clock = 0;
  /// The fraction of a particle that the rates have built up.
  float owed = 0;
  /// Empty until the first frame of a play, so that placing an effect after starting it leaves no streak.
  std::optional<Vec2> lastPosition;
};

}  // namespace sv
