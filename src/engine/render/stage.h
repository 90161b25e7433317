#pragma once

#include <ranges>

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
  /// Takes one of `renderers` out of the cells, because it has moved or changed, or is leaving.
  void Wake(Renderer& renderer);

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
  struct Resting {
    uint64_t cell;
    Renderer* renderer;
  };

  void SortCameras();
  /// Queues what the camera now drawing can see of the world.
  void QueueWorld(const Rect& area);
  bool IsWanted(Renderer& renderer, const Rect& area) const;
  /// Files a renderer that has stayed put by the cells that it touches, if it can tell where it is.
  void Rest(Renderer& renderer);
  template <class Visit>
  void ForEachRestingIn(const Rect& area, Visit&& visit);
  std::ranges::subrange<std::vector<Resting>::iterator> RestingIn(uint64_t cell);
  template <class Filter>
  void DrawSorted(Roster<Renderer>& members, DrawList& list, Filter isWanted);
  void DrawQueued(size_t first, DrawList& list);
  void SwitchMasking(Masking from, Masking to, DrawList& list);

  /// A stack, on which a group sorts its members above the queue that it is itself part of.
  std::vector<Queued> queue;
  LayerMask visibleLayers;
  /// Those of `renderers` that have stayed put since a frame before, marked idle there, once for each square cell of
  /// the world that their bounds touch, by cell: a camera looks into the cells in its view and passes over the rest.
  /// One list, so that coming to rest allocates nothing once it has grown to the scene's size.
  std::vector<Resting> resting;
  /// Counts the cameras' looks into the cells, so that one that touches several is queued once.
  uint32_t look = 0;
};

}  // namespace sv
