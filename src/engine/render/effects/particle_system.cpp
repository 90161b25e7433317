#include "engine/render/effects/particle_system.h"

#include "engine/prelude.h"
#include "engine/render/sprite_shapes.h"

namespace sv {
namespace {

constexpr float PREWARM_STEP_SECONDS = 0.05f;
/// Far more than rounding can add to a product of a few factors.
constexpr float BOUND_MARGIN = 1e-3f;

/// The most a curve reaches either way. A smooth one may bend past its keys, and a key that is no number says nothing.
float LargestOf(const Curve& curve) {
  if (curve.isSmooth) return UNLIMITED;
  float largest = 0;
  for (const Curve::Key& key : curve.keys) {
    if (!std::isfinite(key.value)) return UNLIMITED;
    largest = std::max(largest, std::abs(key.value));
  }
  return largest;
}

struct ParticleSeeds {
  uint64_t next = 1;
};

template <class Visit>
void ForEachSystem(const Node& node, Visit visit) {
  for (const auto& component : node.components()) {
    auto* system = dynamic_cast<ParticleSystem*>(component.get());
    if (system && system->isActiveAndEnabled()) visit(*system);
  }
  for (const Node* child : node.children()) ForEachSystem(*child, visit);
}

}  // namespace

SV_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprites", _sprites);
  fields("additive", _additive);
  fields("color", _color);
  fields("colorOverLife", _colorOverLife);
  fields("size", _size);
  fields("sizeOverLife", _sizeOverLife);
  fields("lifetime", _lifetime);
  fields("speed", _speed);
  fields("rotation", _rotation);
  fields("spin", _spin);
  fields("stretch", _stretch);
  fields("gravity", _gravity);
  fields("drag", _drag);
  fields("direction", _direction);
  fields("spread", _spread);
  fields("box", _box);
  fields("radius", _radius);
  fields("burst", _burst);
  fields("rate", _rate);
  fields("ratePerMetre", _ratePerMetre);
  fields("maxParticles", _maxParticles);
  fields("delay", _delay);
  fields("duration", _duration);
  fields("looping", _looping);
  fields("prewarm", _prewarm);
  fields("playOnEnable", _playOnEnable);
  fields("emitting", _emitting);
  fields("local", _local);
  fields("unscaledTime", _unscaledTime);
  fields("ending", _ending);
  fields.Action("Play", [this] { Play(); });
  fields.Action("Stop", [this] { Stop(); });
}

void ParticleSystem::OnCreate() { random = RandomStream(Global<ParticleSeeds>().next++); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (_playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  isRunning = isEndingDue = false;
  particles.clear();
}

void ParticleSystem::Play() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.isRunning = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(node(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
  if (!isActiveAndEnabled()) return;
  for (int i = 0; i < std::min(count, _maxParticles); ++i) Spawn(Vec2(0));
}

bool ParticleSystem::isAlive() const {
  bool isAnyAlive = false;
  ForEachSystem(node(), [&](ParticleSystem& system) { isAnyAlive |= system.isRunning || !system.particles.empty(); });
  return isAnyAlive;
}

void ParticleSystem::Begin() {
  if (isRunning && _looping) return;
  isRunning = isBurstDue = isEndingDue = true;
  clock = -_delay;
  owed = 0;
  lastPosition.reset();
}

void ParticleSystem::LateUpdate() {
  if (isRunning && _prewarm && !lastPosition) {
    // As many steps as the sum of steps takes to pass the lifetime, which is what the authored effects were tuned to.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float warmed = 0; warmed < _lifetime.y; warmed += PREWARM_STEP_SECONDS) Advance(PREWARM_STEP_SECONDS);
  }
  Advance(_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  EndIfDone();
}

void ParticleSystem::Advance(float seconds) {
  if (!particles.empty()) Move(seconds);
  if (isRunning) EmitDue(seconds);
}

void ParticleSystem::Move(float seconds) {
  const Vec2 down = _local ? Normalized(transform().matrix().Inverse().Vector({0, -1})) : Vec2(0, -1);
  const Vec2 fall = down * (_gravity * Unit() * seconds);
  const float slowing = std::exp(-_drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + fall) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
  const Vec2 position = transform().position();
  const Vec2 travel = position - std::exchange(lastPosition, position).value_or(position);
  clock += seconds;
  if (clock < 0) return;

  if (std::exchange(isBurstDue, false) && _emitting) Emit(_burst);
  if (_emitting) owed += _rate * std::min(seconds, clock) + _ratePerMetre * Length(travel);
  const int count = Clamp(FloorToInt(owed), 0, _maxParticles);
  owed -= std::floor(owed);
  // Spread along the way it came, or a fast emitter would leave clumps.
  for (int i = 0; i < count; ++i) Spawn(-travel * (static_cast<float>(count - 1 - i) / count));

  if (clock < _duration) return;
  clock = Repeat(clock, _duration);
  isRunning = isBurstDue = _looping;
}

void ParticleSystem::Spawn(Vec2 worldOffset) {
  if (particleCount() >= _maxParticles) return;
  Vec2 position = random.InsideUnitCircle() * _radius;
  position += Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * _box;
  Vec2 heading = Direction(_direction + (random.Value() - 0.5f) * _spread);
  if (!_local) {
    position = transform().ToWorld(position) + worldOffset;
    heading = Normalized(transform().matrix().Vector(heading));
  }
  particles.push_back({.position = position,
                       .velocity = heading * (Pick(_speed) * Unit()),
                       .age = 0,
                       .lifetime = Pick(_lifetime),
                       .size = Pick(_size) * Unit(),
                       .rotation = Pick(_rotation),
                       .spin = Pick(_spin),
                       .color = _color.Evaluate(random.Value()),
                       .sprite = random.Range(0, static_cast<int>(_sprites.size()))});
}

void ParticleSystem::EndIfDone() {
  if (!isEndingDue || _ending == Ending::Stay || isRunning || !particles.empty() || isAlive()) return;
  isEndingDue = false;
  _ending == Ending::Destroy ? Destroy(node()) : node().SetActive(false);
}

float ParticleSystem::Unit() const { return _local ? 1 : std::abs(transform().scale().y); }

void ParticleSystem::Draw(DrawList& list) {
  const Affine space = _local ? transform().matrix() : Affine{};
  const float stretch = Unit() > 0 ? _stretch / Unit() : 0;
  // With a margin, so that rounding never hides a particle that reaches the edge.
  const Rect area = list.VisibleArea(space);
  const Rect seen = area.Expanded(std::max(area.width(), area.height()) * 0.01f);
  const bool mayCull = IsFinite(seen.min) && IsFinite(seen.max);
  // A particle far out of sight is passed over before its size is worked out, by a bound on its reach over its
  // whole life, with room for rounding. A stretched one reaches as far as its speed takes it.
  const float largest = stretch > 0 ? UNLIMITED : LargestOf(_sizeOverLife) * (1 + BOUND_MARGIN);
  // Particles take their sprites at random, so each sprite's measures are worked out when the first particle that
  // shows it comes, and kept for the rest. The last place is for a particle whose sprite has gone: it shows plain
  // white.
  const size_t shapes = _sprites.size();
  measures.assign(shapes + 1, {});
  for (const Particle& particle : particles) {
    const size_t which = std::min(static_cast<size_t>(particle.sprite), shapes);
    SpriteMeasures& measured = measures[which];
    if (!measured.texture) {
      const Sprite& shown = which < shapes ? _sprites[which] : Sprite::White();
      measured.rect = shown.bounds();
      // An empty sprite draws as plain white.
      const Sprite& painted = shown ? shown : Sprite::White();
      measured.texture = &painted.texture();
      measured.uv = painted.uv();
      // Nothing of the quad lies further from the particle than these, times its scale.
      const Rect& rect = measured.rect;
      measured.across = std::max(std::abs(rect.min.x), std::abs(rect.max.x));
      measured.up = std::max(std::abs(rect.min.y), std::abs(rect.max.y));
      measured.reachPerSize = (measured.across + measured.up) * largest / std::abs(rect.width()) * (1 + BOUND_MARGIN);
    }
    const auto& [texture, rect, uv, across, up, reachPerSize] = measured;
    const float bound = std::abs(particle.size) * reachPerSize;
    if (mayCull && std::isfinite(bound) && bound >= std::numeric_limits<float>::min() &&
        !seen.Overlaps(Rect::FromCenter(particle.position, Vec2(2 * bound)))) {
      continue;
    }
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float scale = particle.size * _sizeOverLife.Evaluate(life) / rect.width();
    const float speed = stretch > 0 ? Length(particle.velocity) : 0;
    const float reach = (across + up) * std::abs(scale) * std::max(1.0f, std::abs(1 + speed * stretch));
    if (mayCull && std::isfinite(reach) && !seen.Overlaps(Rect::FromCenter(particle.position, Vec2(2 * reach)))) {
      continue;
    }
    const Vec2 axis = (speed > 0 ? particle.velocity / speed : Direction(particle.rotation)) * scale;
    const Affine frame{axis * (1 + speed * stretch), Perpendicular(axis), particle.position};
    // No colour over life leaves the particle's own, as white would.
    const Color tint = _colorOverLife.keys.empty() ? particle.color : particle.color * _colorOverLife.Evaluate(life);
    const Paint paint{.tint = tint, .isAdditive = _additive};
    list.AddQuad(*texture, _local ? space * frame : frame, rect, uv, paint);
  }
}

}  // namespace sv
