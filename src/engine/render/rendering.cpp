#include "engine/render/rendering.h"

#include "engine/base/global.h"
#include "engine/render/stage.h"

namespace sv {

void Rendering::BuildFrame() { Global<Stage>().BuildFrame(); }

const DrawList& Rendering::drawList() { return Global<Stage>().picture; }

Vec2 Rendering::renderScale() { return Global<Stage>().renderScale; }

void Rendering::SetRenderScale(Vec2 scale) {
  if (IsFinite(scale)) Global<Stage>().renderScale = {Clamp(scale.x, 0.1f, 1), Clamp(scale.y, 0.1f, 1)};
}

}  // namespace sv
