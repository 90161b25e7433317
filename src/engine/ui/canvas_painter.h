#pragma once

namespace sv {

class Canvas;
class DrawList;

/// Adds a canvas's graphics to the list in tree order, leaving out the canvases nested in it.
void PaintCanvas(Canvas& canvas, DrawList& list);

}  // namespace sv
