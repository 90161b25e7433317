/*
 * Places a text block in the world through its node's transform, scaled from design pixels to
 * metres. Drawing, culling and pointing all rely on the same textFrame.
 */
#include "engine/text/world_label.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

namespace sv {

SV_COMPONENT(WorldLabel);

void WorldLabel::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("color", _color);
  fields("size", _size);
  DescribeText(fields);
}

void WorldLabel::Validate() {
  Renderer::Validate();
  ValidateText();
}

void WorldLabel::Draw(DrawList& list) { DrawText(list, {.tint = _color}); }

// One font size of margin leaves room for ink that reaches past the lines' bounds.
bool WorldLabel::MayShowIn(const Rect& area) {
  return textFrame().Bounds(layout().bounds().Expanded(fontSize())).Overlaps(area);
}

Affine WorldLabel::textFrame() const {
  constexpr float METRES_PER_PIXEL = 1 / Sprite::PIXELS_PER_METRE;
  return transform().matrix() * Affine{{METRES_PER_PIXEL, 0}, {0, METRES_PER_PIXEL}};
}

// Without a main camera the screen point is taken as a world point.
Vec2 WorldLabel::ScreenToText(Vec2 screenPoint) const {
  const Camera* camera = Camera::main();
  return textFrame().Inverse().Point(camera ? camera->ScreenToWorld(screenPoint) : screenPoint);
}

}  // namespace sv
