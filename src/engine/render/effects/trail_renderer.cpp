/*
 * `LateUpdate` drops marks that are too old and adds one when the node has moved far enough;
 * `Draw` joins them into a path, newest first, so the band's start is at the node.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/base/time.h"
#include "engine/scene/transform.h"

namespace sv {

SV_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("lifetime", _lifetime);
  fields("minDistance", _minDistance);
  fields("emitting", _emitting);
}

void TrailRenderer::OnDisable() {
  Ribbon::OnDisable();
  Clear();
}

void TrailRenderer::SetEmitting(bool isEmitting) {
  // Only a change from off to on clears; otherwise the band would bridge the gap to the old marks.
  if (isEmitting && !_emitting) Clear();
  _emitting = isEmitting;
}

void TrailRenderer::LateUpdate() {
  const double now = Time::preciseTime();
  std::erase_if(marks, [&](const Mark& mark) { return now - mark.time > _lifetime; });
  const Vec2 position = transform().position();
  if (_emitting && (marks.empty() || Distance(marks.back().position, position) >= _minDistance)) {
    marks.push_back({position, now});
  }
}

void TrailRenderer::Draw(DrawList& list) {
  path.clear();
  if (_emitting) path.push_back(transform().position());
  // The newest point may be where the node is, or even ahead of where it is drawn between two steps.
  const size_t skipped = _emitting ? 1 : 0;
  // With marks A, B, C while emitting, the path is node, B, A.
  for (size_t i = skipped; i < marks.size(); ++i) path.push_back(marks[marks.size() - 1 - i].position);
  DrawAlong(list, path);
}

}  // namespace sv
