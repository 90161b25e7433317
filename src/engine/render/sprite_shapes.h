#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

// The ways to lay a sprite over a rectangle of a frame, shared by the world and the UI. An empty sprite draws as plain
// white. `pixelSize` is the length of one design pixel in the frame's units.
namespace sv {

void DrawStretched(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint);

/// Corners keep their size and the rest stretches. Along an axis too short for both borders, they shrink to fit.
void DrawSliced(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint,
                float pixelSize = 1);

/// The quads that `DrawSliced` adds, already on the list's screen, with their uvs: for one who keeps them while the
/// list's view and the rest stay the same, and adds them with `DrawList::AddQuads` and the sprite's texture.
void SlicedQuads(const DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, float pixelSize,
                 std::vector<DrawList::ScreenQuad>& quads, std::vector<Rect>& uvs);
/// Repeats from the bottom left. A sprite made to tile along one axis only is stretched along the other.
void DrawTiled(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint,
               float pixelSize = 1);

/// Which way a partly filled sprite grows. The round ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Shows the share `amount`, 0 to 1, of the sprite. A straight fill cuts the sliced picture, so a bar keeps its cap.
void DrawFilled(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint,
                FillDirection direction, float amount, float pixelSize = 1);

}  // namespace sv
