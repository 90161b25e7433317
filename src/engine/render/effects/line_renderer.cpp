/*
 * Draws a band through stored points, passing world points straight to `DrawAlong` and first
 * taking local ones through the node's transform into `path`.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/scene/transform.h"

namespace sv {

SV_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("points", _points);
  fields("worldSpace", _worldSpace);
}

void LineRenderer::Draw(DrawList& list) {
  if (_worldSpace) return DrawAlong(list, _points);
  path.clear();
  for (const Vec2& point : _points) path.push_back(transform().ToWorld(point));
  DrawAlong(list, path);
}

}  // namespace sv
