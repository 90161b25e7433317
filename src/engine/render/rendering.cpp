#include "engine/render/rendering.h"

#include <utility>

#include "engine/base/global.h"
#include "engine/render/stage.h"

namespace sv {
namespace {

struct WarmUpRequest {
  bool isDue = false;
};

}  // namespace

void Rendering::BuildFrame() { Global<Stage>().BuildFrame(); }

const DrawList& Rendering::drawList() { return Global<Stage>().picture; }

Vec2 Rendering::renderScale() { return Global<Stage>().renderScale; }

void Rendering::SetRenderScale(Vec2 scale) {
  if (IsFinite(scale)) Global<Stage>().renderScale = {Clamp(scale.x, 0.1f, 1), Clamp(scale.y, 0.1f, 1)};
}

void Rendering::RequestWarmUp() { Global<WarmUpRequest>().isDue = true; }

bool Rendering::TakeWarmUpRequest() { return std::exchange(Global<WarmUpRequest>().isDue, false); }

}  // namespace sv
