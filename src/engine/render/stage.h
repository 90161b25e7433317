#pragma once

#include "engine/base/roster.h"
#include "engine/render/draw_list.h"
#include "engine/scene/layer.h"

namespace sv {

class Camera;
class Renderer;
class SpriteMask;
enum class Masking;

/// Everything that takes part in the picture, and the way from there to a draw list. For the drawing layer only: the
/// game uses `Rendering`.
class Stage {
 public:
  void BuildFrame();
  /// Draws the members that the camera now drawing can see, in sorting order.
  void DrawSorted(Roster<Renderer>& members, DrawList& list);

  /// Those that are in no group.
  Roster<Renderer> renderers;
  Roster<SpriteMask> masks;
  /// By rising depth, as of the last frame.
  std::vector<Camera*> cameras;
  uint32_t lastSerial = 0;
  Vec2 renderScale{1};
  DrawList picture;
  /// The one whose view is being drawn; null for the overlays.
  const Camera* drawingCamera = nullptr;

 private:
  struct Queued {
    uint64_t key;
    Renderer* renderer;
  };

  void SortCameras();
  template <class Filter>
  void DrawSorted(Roster<Renderer>& members, DrawList& list, Filter isWanted);
  void SwitchMasking(Masking from, Masking to, DrawList& list);

  /// A stack, on which a group sorts its members above the queue that it is itself part of.
  std::vector<Queued> queue;
  LayerMask visibleLayers;
};

}  // namespace sv
