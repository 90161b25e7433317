#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/affine.h"
#include "engine/base/color.h"

namespace sv {

class Texture;

/// How a shape is coloured. Any mix of paints can share a draw call.
struct Paint {
  /// Multiplies the texture.
  Color tint;
  /// Covers the picture by its alpha and keeps the silhouette: opaque white is a full hit flash.
  Color flash = Color::Clear();
  /// From 0, full colour, to 1. Applied before the tint.
  float greyscale = 0;
  /// Adds light instead of covering what is behind.
  bool isAdditive = false;

  /// For a distance field, in place of the flash: a rim round the shape, faded along with it by the tint's alpha.
  Color outline = Color::Clear();
  /// How far out the rim reaches, in the field's values: 0 is the shape's edge, 0.5 where the field runs out.
  float outlineWidth = 0;
};

struct MeshVertex {
  Vec2 position;
  Vec2 uv;
  /// Multiplies the paint's tint.
  Color color;
};

/// One frame's picture: triangles in painting order, gathered into as few draw calls as their textures, clips and masks
/// allow. Building it needs no GL context, and allocates nothing once it has grown to a frame's size.
///
/// Every shape is given in a local `frame` that maps it into the world, and the view maps the world to screen pixels
/// (y up, from the bottom left). Shapes that are off screen, clipped away or fully transparent are dropped.
class DrawList {
 public:
  static constexpr int TEXTURES_PER_BATCH = 6;

  /// Starts an empty picture whose view is the screen itself. A render scale below 1 has it painted with fewer pixels
  /// and then enlarged.
  void Reset(Vec2 screenSize, Color background, Vec2 renderScale = Vec2(1));

  Vec2 screenSize() const { return screen; }
  const Affine& view() const { return worldToScreen; }
  void SetView(const Affine& view) {
    worldToScreen = view;
    worldArea.reset();
  }
  /// The part of a frame that can show through the screen and the clips, for drawing only some of something large.
  Rect VisibleArea(const Affine& frame) const;
  /// The same for the world itself, worked out once for each view and clip.
  const Rect& VisibleArea() const;

  /// `uv.min` goes to `rect.min` and `uv.max` to `rect.max`, as `Texture::Uv` and `Sprite::uv` give them.
  void AddQuad(const Texture& texture, const Affine& frame, const Rect& rect, const Rect& uv, const Paint& paint);

  /// A quad's corners on the screen, from `rect.min` round to `rect.max` and on, and the bounds that decide whether
  /// it shows. They last while the view and the frame stay the same.
  struct ScreenQuad {
    std::array<Vec2, 4> corners;
    Rect bounds;
  };
  ScreenQuad ToScreen(const Affine& frame, const Rect& rect) const;
  /// The same as `AddQuad` with the frame and the rectangle that gave these.
  void AddQuad(const Texture& texture, const ScreenQuad& quad, const Rect& uv, const Paint& paint);
  /// The same as `AddQuad` for each of a run of quads that share a texture and a paint, as the letters of a label
  /// do, with less work for each: the batch and the paint's bytes are found once for all that follow the first.
  void AddQuads(const Texture& texture, std::span<const ScreenQuad> quads, std::span<const Rect> uvs,
                const Paint& paint);
  /// Three indices a triangle, wound either way.
  void AddMesh(const Texture& texture, const Affine& frame, std::span<const MeshVertex> mesh,
               std::span<const int> triangles, const Paint& paint);
  /// A ribbon: the vertices come in pairs, one from each side.
  void AddStrip(const Texture& texture, const Affine& frame, std::span<const MeshVertex> strip, const Paint& paint);
  /// A polygon all of which can be seen from its first vertex.
  void AddFan(const Texture& texture, const Affine& frame, std::span<const MeshVertex> fan, const Paint& paint);

  /// Until `PopClip`, draws only inside the upright screen rectangle around this one. Clips nest.
  void PushClip(const Affine& frame, const Rect& rect);
  void PopClip();

  /// Shapes added from here to `EndMask` are not shown. They form a mask wherever they are at least half opaque.
  void BeginMask();
  /// Until `PopMask`, draws only inside the mask, or only outside. Masks nest, but not within an outside one.
  void EndMask(bool showsInside = true);
  void PopMask();

  int drawCallCount() const { return static_cast<int>(batchList.size()); }

  // What follows is for the painter.

  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::array<uint8_t, 4> tint;
    /// The flash, or a distance field's outline.
    std::array<uint8_t, 4> overlay;
    uint8_t textureSlot;
    uint8_t greyscale;
    /// 0 for additive, otherwise 255.
    uint8_t coverage;
    /// The field value at the outline's outer edge; 0 for a colour texture.
    uint8_t fieldEdge;
  };

  enum class Pass { Paint, RaiseStencil, LowerStencil };

  struct State {
    Rect clip;
    bool isMasked = false;
    /// While masked, only pixels with this stencil value are touched.
    int stencil = 0;
    Pass pass = Pass::Paint;

    bool operator==(const State&) const = default;
  };

  /// One draw call.
  struct Batch {
    State state;
    std::array<std::shared_ptr<const Texture>, TEXTURES_PER_BATCH> textures;
    int textureCount = 0;
    /// One colour texture, only tinted: such a batch gets a much cheaper shader.
    bool isPlain = true;
    /// Roughly how many pixels it covers.
    float area = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  Color background() const { return backgroundColor; }
  Vec2 renderScale() const { return scale; }
  std::span<const Vertex> vertices() const { return vertexList.filled(); }
  std::span<const uint32_t> indices() const { return indexList.filled(); }
  std::span<const Batch> batches() const { return batchList; }

 private:
  /// Keeps its room from frame to frame, and checks it once for each shape rather than for each element.
  template <class T>
  class Buffer {
   public:
    /// Room for this many more, for the caller to fill.
    T* Grow(size_t count) {
      if (used + count > room) [[unlikely]] {
        storage.resize(std::max(used + count, 2 * storage.size()));
        room = storage.size();
      }
      T* const start = storage.data() + used;
      used += count;
      return start;
    }
    size_t size() const { return used; }
    void clear() { used = 0; }
    std::span<const T> filled() const { return {storage.data(), used}; }

   private:
    std::vector<T> storage;
    size_t room = 0;
    size_t used = 0;
  };

  struct Mask {
    size_t firstBatch;
    size_t endBatch;
    int outerStencil;
  };

  /// A vertex's bytes from `tint` on, as two words: what the paint and the texture's slot come to, the same for all
  /// of a shape.
  struct Look {
    /// The tint and the overlay.
    uint64_t colours;
    /// The texture's slot in the lowest byte, then the greyscale, the coverage and the field's edge.
    uint32_t options;
  };
  static void Put(Vertex& vertex, const Look& look);

  void AddScreenQuad(const Texture& texture, const ScreenQuad& quad, const Rect& uv, const Paint& paint);
  /// How much of a shape with these screen bounds shows through the clip; false when none of it can be seen.
  bool Shows(const Rect& bounds, const Paint& paint, float& area) const;
  /// Finds a batch for a shape that shows this much and gives what its vertices carry besides their positions and
  /// uvs. Also says whether another shape with the same texture and paint would join that batch whatever its area.
  void Admit(const Texture& texture, float area, const Paint& paint, Look& look, bool& isFollowed);
  /// Whether a shape may go into the batch, given the slot that its texture has there or would take.
  bool CanJoin(const Batch& batch, int slot, bool isPlain, float area) const;
  /// Whether a plain shape this large gets a batch of its own.
  bool isLarge(float area) const { return area > screen.x * screen.y * LARGE_SHARE; }
  void PutQuad(const ScreenQuad& quad, const Rect& uv, const Look& look);
  /// After the state has changed, or a batch was added in another.
  void NoteState() { isStateOfLastBatch = !batchList.empty() && batchList.back().state == state; }
  bool AddVertices(const Texture& texture, const Affine& frame, std::span<const MeshVertex> mesh, const Paint& paint);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Room for this many triangles at the end of the batch, for the caller to fill.
  uint32_t* AddTriangles(size_t count);

  // Without a GPU the cost of a frame is its pixels, so this share of the screen is worth a draw call of its own if
  // that keeps it on the plain shader.
  static constexpr float LARGE_SHARE = 0.2f;

  Vec2 screen{0};
  Color backgroundColor;
  Vec2 scale{1};
  Affine worldToScreen;
  State state;
  /// Whether the last batch was begun in the state that holds now, which most shapes find.
  bool isStateOfLastBatch = false;
  mutable std::optional<Rect> worldArea;
  std::vector<Rect> outerClips;
  std::vector<Mask> masks;
  /// The bytes that a paint came to.
  struct PaintBytes {
    Paint paint;
    bool isField = false;
    bool isTaken = false;
    Look look{};
  };

  /// The last two paints, and which of them was the last.
  std::array<PaintBytes, 2> paints;
  int lastPaint = 0;
  Buffer<Vertex> vertexList;
  Buffer<uint32_t> indexList;
  std::vector<Batch> batchList;
};

}  // namespace sv
