/*
 * Gathers quads, meshes, strips and fans into one vertex list, one index list and a run of
 * batches. A shape is mapped to the screen and tested against the clip by Shows, then Admit finds
 * or starts its batch and works out the bytes its vertices share, and after that its geometry goes
 * to the end of the lists. Clips and masks change the current state, and NoteState has to follow
 * each such change, as a batch holds shapes of a single state.
 */
#include "engine/render/draw_list.h"

#include <bit>
#include <cstring>

#include "engine/base/same_bits.h"
#include "engine/render/texture.h"

namespace sv {
namespace {

// Never negative, so adding a half and dropping the fraction rounds it, and more cheaply than lround.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::max(0.0f, std::min(value, 1.0f)) * 255 + 0.5f); }

std::array<uint8_t, 4> ToBytes(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

/// Whether two paints come to the same bytes, as they do with the same bits. A distance field shows its outline in
/// place of the flash. The tint comes first, as it is what changes most often from one shape to the next.
bool HasSameBytes(const Paint& a, const Paint& b, bool isField) {
  if (!HasSameBits(a.tint, b.tint) || !HasSameBits(a.greyscale, b.greyscale) || a.isAdditive != b.isAdditive) {
    return false;
  }
  return isField ? HasSameBits(a.outline, b.outline) && HasSameBits(a.outlineWidth, b.outlineWidth)
                 : HasSameBits(a.flash, b.flash);
}

using Vertex = DrawList::Vertex;
// A look's words lie in a vertex just as they do in memory.
static_assert(offsetof(Vertex, overlay) == offsetof(Vertex, tint) + 4);
static_assert(offsetof(Vertex, textureSlot) == offsetof(Vertex, tint) + 8);
static_assert(offsetof(Vertex, fieldEdge) + 1 == sizeof(Vertex));
// With the lowest byte first, the texture slot is the low byte of a look's options, which Admit
// relies on when it swaps the slot in.
static_assert(std::endian::native == std::endian::little);

// For a texture the batch lacks, this is the next free slot, or TEXTURES_PER_BATCH when the batch
// is full, which CanJoin turns down.
int FindSlot(const DrawList::Batch& batch, const Texture& texture) {
  int slot = 0;
  while (slot < batch.textureCount && batch.textures[slot].get() != &texture) ++slot;
  return slot;
}

}  // namespace

// The paint cache is left alone: its bytes depend on the paint and the kind of texture, not on the
// frame, so they hold for the next picture too.
void DrawList::Reset(Vec2 screenSize, Color background, Vec2 renderScale) {
  screen = screenSize;
  backgroundColor = background;
  scale = renderScale;
  worldToScreen = {};
  worldArea.reset();
  state = {.clip = {Vec2(0), screenSize}};
  outerClips.clear();
  masks.clear();
  vertexList.clear();
  indexList.clear();
  batchList.clear();
  isStateOfLastBatch = false;
}

// Under a rotated view or frame this is the upright box around the clip, so it can take in more
// than what shows.
Rect DrawList::VisibleArea(const Affine& frame) const { return (worldToScreen * frame).Inverse().Bounds(state.clip); }

const Rect& DrawList::VisibleArea() const {
  if (!worldArea) worldArea = VisibleArea(Affine{});
  return *worldArea;
}

void DrawList::AddQuad(const Texture& texture, const Affine& frame, const Rect& rect, const Rect& uv,
                       const Paint& paint) {
  AddScreenQuad(texture, ToScreen(frame, rect), uv, paint);
}

// Most quads come through the one above, which keeps the corners out of memory.
[[gnu::always_inline]] DrawList::ScreenQuad DrawList::ToScreen(const Affine& frame, const Rect& rect) const {
  const Affine toScreen = worldToScreen * frame;
  const Vec2 start = toScreen.Point(rect.min), across = toScreen.x * rect.width(), up = toScreen.y * rect.height();
  // Each corner from its own coordinates, so that quads with a common edge meet without a crack.
  return {.corners = {start, toScreen.Point({rect.max.x, rect.min.y}), toScreen.Point(rect.max),
                      toScreen.Point({rect.min.x, rect.max.y})},
          .bounds = Rect{start, start}.Including(start + across).Including(start + up).Including(start + across + up)};
}

void DrawList::AddQuad(const Texture& texture, const ScreenQuad& quad, const Rect& uv, const Paint& paint) {
  AddScreenQuad(texture, quad, uv, paint);
}

[[gnu::always_inline]] void DrawList::AddScreenQuad(const Texture& texture, const ScreenQuad& quad, const Rect& uv,
                                                    const Paint& paint) {
  float area;
  // Nothing may be written before this test and Admit: PutQuad adds to the last batch, and a new
  // batch takes the index list's length as its start.
  if (!Shows(quad.bounds, paint, area)) return;
  Look look;
  bool isFollowed;
  Admit(texture, area, paint, look, isFollowed);
  PutQuad(quad, uv, look);
}

void DrawList::AddQuads(const Texture& texture, std::span<const ScreenQuad> quads, std::span<const Rect> uvs,
                        const Paint& paint) {
  Look look;
  bool isAdmitted = false, isFollowed = false;
  // If the two spans differ in length, the surplus is ignored.
  for (size_t i = 0; i < quads.size() && i < uvs.size(); ++i) {
    float area;
    if (!Shows(quads[i].bounds, paint, area)) continue;
    // Nothing but a large plain quad, beside others that are not plain, can leave the batch of the one before.
    if (isAdmitted && isStateOfLastBatch && (isFollowed || !isLarge(area))) {
      // The look from the last Admit still holds here, as texture, paint and batch are the same.
      // The area must still be counted, because CanJoin weighs it for later shapes.
      batchList.back().area += area;
    } else {
      Admit(texture, area, paint, look, isFollowed);
      isAdmitted = true;
    }
    PutQuad(quads[i], uvs[i], look);
  }
}

[[gnu::always_inline]] void DrawList::Put(Vertex& vertex, const Look& look) {
  std::memcpy(&vertex.tint, &look.colours, sizeof(look.colours));
  std::memcpy(&vertex.textureSlot, &look.options, sizeof(look.options));
}

[[gnu::always_inline]] void DrawList::PutQuad(const ScreenQuad& quad, const Rect& uv, const Look& look) {
  const auto first = static_cast<uint32_t>(vertexList.size());
  Vertex* const vertex = vertexList.Grow(4);
  // In the order of the quad's corners, so that each corner gets its own part of the texture. The
  // triangles are 0 1 2 and 0 2 3.
  const Vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
  for (int i = 0; i < 4; ++i) {
    vertex[i].position = quad.corners[i];
    vertex[i].uv = uvs[i];
    Put(vertex[i], look);
  }
  uint32_t* const index = indexList.Grow(6);
  index[0] = first;
  index[1] = first + 1;
  index[2] = first + 2;
  index[3] = first;
  index[4] = first + 2;
  index[5] = first + 3;
  batchList.back().indexCount += 6;
}

void DrawList::AddMesh(const Texture& texture, const Affine& frame, std::span<const MeshVertex> mesh,
                       std::span<const int> triangles, const Paint& paint) {
  // Read before AddVertices grows the list, since the mesh's indices count from its own first
  // vertex. One or two indices left over at the end make no triangle.
  const auto first = static_cast<uint32_t>(vertexList.size());
  if (!AddVertices(texture, frame, mesh, paint)) return;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
  }
}

void DrawList::AddStrip(const Texture& texture, const Affine& frame, std::span<const MeshVertex> strip,
                        const Paint& paint) {
  const auto first = static_cast<uint32_t>(vertexList.size());
  if (!AddVertices(texture, frame, strip, paint)) return;
  // AddVertices has turned away fewer than three vertices, so the subtraction cannot wrap. Four
  // vertices give two triangles, 0 1 2 and 1 2 3.
  uint32_t* index = AddTriangles(strip.size() - 2);
  for (uint32_t i = first; i + 2 < vertexList.size(); ++i, index += 3) {
    index[0] = i;
    index[1] = i + 1;
    index[2] = i + 2;
  }
}

void DrawList::AddFan(const Texture& texture, const Affine& frame, std::span<const MeshVertex> fan,
                      const Paint& paint) {
  const auto first = static_cast<uint32_t>(vertexList.size());
  if (!AddVertices(texture, frame, fan, paint)) return;
  // Five vertices give three triangles: 0 1 2, 0 2 3 and 0 3 4.
  uint32_t* index = AddTriangles(fan.size() - 2);
  for (uint32_t i = first + 1; i + 1 < vertexList.size(); ++i, index += 3) {
    index[0] = first;
    index[1] = i;
    index[2] = i + 1;
  }
}

void DrawList::PushClip(const Affine& frame, const Rect& rect) {
  outerClips.push_back(state.clip);
  // Intersecting with the outer clip means a nested one can only shrink the area. A rotated
  // rectangle clips to its upright bounds.
  state.clip = state.clip.Intersection((worldToScreen * frame).Bounds(rect));
  worldArea.reset();
  NoteState();
}

void DrawList::PopClip() {
  if (outerClips.empty()) return;
  state.clip = outerClips.back();
  outerClips.pop_back();
  worldArea.reset();
  // If nothing was drawn inside the clip, the state matches the last batch again and that batch
  // can go on growing.
  NoteState();
}

void DrawList::BeginMask() {
  // The raising pass sets the mask's shapes apart from batches painted before, so those from
  // firstBatch up to endBatch are the mask's own, which PopMask depends on.
  masks.push_back({batchList.size(), batchList.size(), state.stencil});
  state.isMasked = true;
  state.pass = Pass::RaiseStencil;
  NoteState();
}

void DrawList::EndMask(bool showsInside) {
  if (masks.empty()) return;
  masks.back().endBatch = batchList.size();
  state.pass = Pass::Paint;
  // An outermost mask raises its pixels from 0 to 1. Drawing inside then asks for 1, while drawing
  // outside stays at 0.
  if (showsInside) ++state.stencil;
  NoteState();
}

void DrawList::PopMask() {
  if (masks.empty()) return;
  const Mask mask = masks.back();
  masks.pop_back();
  state.isMasked = !masks.empty();
  state.stencil = mask.outerStencil;
  // The mask's own triangles, drawn again, take it out of the stencil.
  for (size_t i = mask.firstBatch; i < mask.endBatch; ++i) {
    // A copy, as push_back may move the list. It keeps the same index range, so no vertices or
    // indices are added.
    Batch undo = batchList[i];
    undo.state.pass = Pass::LowerStencil;
    // The mask left its pixels one above the outer value, so those are the ones to lower.
    undo.state.stencil = mask.outerStencil + 1;
    batchList.push_back(std::move(undo));
  }
  NoteState();
}

[[gnu::always_inline]] bool DrawList::Shows(const Rect& bounds, const Paint& paint, float& area) const {
  const Rect visible = bounds.Intersection(state.clip);
  area = visible.width() * visible.height();
  // The finite test drops shapes whose bounds came out as NaN. The area is that of the bounds, so
  // a rotated shape counts for more than it covers.
  return !visible.isEmpty() && std::isfinite(area) && !(paint.tint.a <= 0);
}

// Every shape passes here, so the rare work of starting a batch, taking in a texture or a new paint stays out of line.
[[gnu::always_inline]] void DrawList::Admit(const Texture& texture, float area, const Paint& paint, Look& look,
                                            bool& isFollowed) {
  const bool isField = texture.format() == Texture::Format::DistanceField;
  // An additive paint can still be plain, as it differs only in the coverage byte.
  const bool isPlain = !isField && paint.flash.a <= 0 && paint.greyscale <= 0 && state.pass == Pass::Paint;
  int slot = batchList.empty() ? TEXTURES_PER_BATCH : FindSlot(batchList.back(), texture);
  if (batchList.empty() || !CanJoin(batchList.back(), slot, isPlain, area)) [[unlikely]] {
    [&]() __attribute__((noinline)) {
      batchList.push_back({.state = state, .firstIndex = static_cast<uint32_t>(indexList.size())});
      // Has to come after the push, so that the next shape finds the new batch in the current
      // state.
      NoteState();
    }
    ();
    slot = 0;
  }
  Batch& batch = batchList.back();
  if (slot == batch.textureCount) [[unlikely]] {
    // The batch shares ownership, so the texture lives at least until the batch is dropped. This
    // needs a texture that is already held by a shared_ptr.
    [&]() __attribute__((noinline)) { batch.textures[batch.textureCount++] = texture.shared_from_this(); }
    ();
  }
  // Once lost, plainness does not come back: a second texture or one shape that is not plain
  // settles it for the whole batch.
  batch.isPlain = batch.isPlain && isPlain && slot == 0;
  batch.area += area;
  isFollowed = batch.isPlain || !isPlain;

  // Runs of shapes share a paint, as the letters of a label do, and shapes often take turns with two, as letters
  // and their ink do.
  const auto isOf = [&](const PaintBytes& bytes) {
    return bytes.isTaken && bytes.isField == isField && HasSameBytes(bytes.paint, paint, isField);
  };
  if (!isOf(paints[lastPaint])) [[unlikely]] {
    [&]() __attribute__((noinline)) {
      // Turns to the older entry, which is reused if it matches and overwritten if not. The paint
      // used just before therefore survives, and two paints taking turns are each converted once.
      lastPaint = 1 - lastPaint;
      PaintBytes& bytes = paints[lastPaint];
      if (isOf(bytes)) return;
      bytes.paint = paint;
      bytes.isField = isField;
      bytes.isTaken = true;
      Vertex corner{};
      corner.tint = ToBytes(paint.tint);
      corner.overlay = ToBytes(isField ? paint.outline : paint.flash);
      corner.greyscale = ToByte(paint.greyscale);
      corner.coverage = paint.isAdditive ? 0 : 255;
      // No outline gives 128 and a width of 0.25 gives 64. A width of 0.5 would give 0, which
      // stands for a colour texture, so 1 is the least.
      corner.fieldEdge = isField ? std::max<uint8_t>(ToByte(0.5f - paint.outlineWidth), 1) : 0;
      std::memcpy(&bytes.look.colours, &corner.tint, sizeof(bytes.look.colours));
      std::memcpy(&bytes.look.options, &corner.textureSlot, sizeof(bytes.look.options));
    }
    ();
  }
  const Look& known = paints[lastPaint].look;
  // The cached look has slot 0, so it serves any batch. Only the low byte is replaced here.
  look = {known.colours, (known.options & ~0xffu) | static_cast<uint8_t>(slot)};
}

// On a screen of 1000 by 500, large means over about 100,000 pixels. A plain shape of 150,000
// stays out of a batch that is not plain, and a plain batch of that area refuses whatever would
// end its plainness.
bool DrawList::CanJoin(const Batch& batch, int slot, bool isPlain, float area) const {
  if (!isStateOfLastBatch || slot == TEXTURES_PER_BATCH) return false;
  if (batch.isPlain && isPlain && slot == 0) return true;
  return !(batch.isPlain && isLarge(batch.area)) && !(isPlain && isLarge(area));
}

// False means that nothing was written, and the caller must then add no triangles.
bool DrawList::AddVertices(const Texture& texture, const Affine& frame, std::span<const MeshVertex> mesh,
                           const Paint& paint) {
  if (mesh.size() < 3) return false;
  Rect bounds{mesh[0].position, mesh[0].position};
  for (const MeshVertex& vertex : mesh) bounds = bounds.Including(vertex.position);
  const Affine toScreen = worldToScreen * frame;
  float area;
  if (!Shows(toScreen.Bounds(bounds), paint, area)) return false;
  Look look;
  bool isFollowed;
  Admit(texture, area, paint, look, isFollowed);

  Vertex* out = vertexList.Grow(mesh.size());
  // Most meshes are of one colour.
  Color lastColor = mesh[0].color * paint.tint;
  std::array<uint8_t, 4> lastTint = ToBytes(lastColor);
  for (const MeshVertex& vertex : mesh) {
    out->position = toScreen.Point(vertex.position);
    out->uv = vertex.uv;
    const Color color = vertex.color * paint.tint;
    if (!(color == lastColor)) {
      lastColor = color;
      lastTint = ToBytes(color);
    }
    Put(*out, look);
    // Has to follow Put, which writes the paint's own tint over these bytes. The vertex's colour
    // is already multiplied in.
    out->tint = lastTint;
    ++out;
  }
  return true;
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t* const index = AddTriangles(1);
  index[0] = a;
  index[1] = b;
  index[2] = c;
}

// The batch must be the last one, so that its indices stay one unbroken run. The pointer holds
// until the index list next grows.
uint32_t* DrawList::AddTriangles(size_t count) {
  batchList.back().indexCount += static_cast<uint32_t>(3 * count);
  return indexList.Grow(3 * count);
}

}  // namespace sv
