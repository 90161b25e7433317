/*
 * While the laser is on, `Update` casts a ray each frame, hands the line new points through
 * `Draw`, then raises `EventHit` if the interval has run out. `SetOn` may come before `Start`,
 * which passes the kept state on to the line. Without a line the ray and the event still work.
 */
#include "engine/render/effects/line_laser.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/transform.h"

namespace sv {

SV_COMPONENT(LineLaser);

void LineLaser::Describe(Fields& fields) {
  fields("line", line);
  fields("maxRayDistance", maxRayDistance);
  fields("arcSegments", arcSegments);
  fields("jitter", jitter);
  fields("triggerInterval", triggerInterval);
  fields("layers", layers);
}

void LineLaser::Start() {
  if (!line) Log::Error("[LineLaser] {} has no line to draw", node().name());
  if (line) line->SetEnabled(_on);
}

void LineLaser::SetOn(bool on) {
  _on = on;
  if (line) line->SetEnabled(on);
}

void LineLaser::SetWidths(float start, float end) {
  if (line) line->SetWidths(start, end);
}

void LineLaser::Update() {
  if (!_on) return;
  const Vec2 origin = transform().position();
  const Vec2 direction = transform().right();
  const std::optional<Hit> hit = Physics::Raycast(origin, direction, maxRayDistance, layers);
  Draw(origin, hit ? hit->point : origin + direction * maxRayDistance);
  // The beam is already redrawn here, so the interval holds back only the event.
  if (!hit || Time::time() < _nextHitTime) return;
  _nextHitTime = Time::time() + triggerInterval;
  EventHit.Raise(*hit);
}

void LineLaser::Draw(Vec2 from, Vec2 to) {
  if (!line) return;
  const int pieces = std::max(arcSegments, 1);
  const Vec2 step = (to - from) / static_cast<float>(pieces);
  // With 5 pieces a 10 m beam has 2 m steps, so a jitter of 0.08 moves inner points up to 0.16 m
  // sideways. Both ends stay exact.
  const Vec2 side = Perpendicular(step) * jitter;
  std::vector<Vec2> points{from};
  for (int i = 1; i < pieces; ++i)
    points.push_back(from + step * static_cast<float>(i) + side * Random::Range(-1.0f, 1.0f));
  points.push_back(to);
  line->SetWorldSpace(true);
  line->SetPoints(points);
}

}  // namespace sv
