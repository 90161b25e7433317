/*
 * Builds the same draw list twice, once with a run of quads added together and once quad by quad,
 * and requires the two to match byte for byte. Each QuadRun first brings the list into some state,
 * such as a clip, a mask or a half-filled batch, and then names the quads and the draw calls
 * expected. Drawn carries this out for either way of adding, and the test compares vertices,
 * indices and batches. No graphics device is needed, since nothing is painted.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/render/texture.h"

namespace sv {
namespace {

/// A screen of 100 by 100 pixels, on which a plain quad over 2,000 of them is large.
constexpr Vec2 SCREEN{100, 100};

const std::shared_ptr<Texture> COLOURS = Texture::Create(4, 4);
const std::shared_ptr<Texture> FIELD = Texture::Create(4, 4, Texture::Format::DistanceField);
// Six textures fill the slots of one batch: with the seventh, a second draw call begins.
const std::vector<std::shared_ptr<Texture>> OTHERS = {
    Texture::Create(1, 1), Texture::Create(1, 1), Texture::Create(1, 1),
    Texture::Create(1, 1), Texture::Create(1, 1), Texture::Create(1, 1),
};

struct QuadRun {
  const char* name;
  /// What the list holds already.
  std::function<void(DrawList&)> before;
  // Borrowed from the shared pointers above, which live as long as the program.
  const Texture* texture;
  Paint paint;
  std::vector<Rect> rects;
  // Counts the calls of the whole list, including those for what was there before.
  size_t drawCalls;
};

void Quad(DrawList& list, const Texture& texture, const Rect& rect, const Paint& paint) {
  list.AddQuad(texture, Affine{}, rect, {{0, 0}, {1, 1}}, paint);
}

DrawList Drawn(const QuadRun& run, bool isOneByOne) {
  DrawList list;
  list.Reset(SCREEN, Color::Black());
  if (run.before) run.before(list);
  std::vector<DrawList::ScreenQuad> quads;
  std::vector<Rect> uvs;
  for (const Rect& rect : run.rects) {
    quads.push_back(list.ToScreen(Affine{}, rect));
    // Taken from the quad's own place, so that different quads have different coordinates and a
    // mix-up between them would show. The small one gets 0.1 to 0.2.
    uvs.push_back({rect.min / SCREEN, rect.max / SCREEN});
  }
  if (isOneByOne) {
    // Both ways get the quads already on screen, so they differ in nothing but how these are
    // added.
    for (size_t i = 0; i < quads.size(); ++i) list.AddQuad(*run.texture, quads[i], uvs[i], run.paint);
  } else {
    list.AddQuads(*run.texture, quads, uvs, run.paint);
  }
  return list;
}

// A label's letters go in as one run, which skips the checks that the first letter settled for the others; the list
// must come out as it would with each letter on its own, whatever batch the run starts in or breaks out of.
TEST(DrawListTest, ARunOfQuadsMakesTheListThatItsQuadsWouldOneByOne) {
  const Paint plain{.tint = Color::White()};
  const Paint flashed{.tint = Color::White(), .flash = Color::White()};
  // The small one covers 100 pixels and the large one 8,100, on either side of the size at which a
  // plain quad counts as large; the third lies wholly to the right of the screen.
  const Rect small{{10, 10}, {20, 20}}, large{{0, 0}, {90, 90}}, outside{{200, 0}, {210, 10}};
  const std::vector<QuadRun> runs = {
      {"plain quads, some clipped away",
       [](DrawList& list) {
         // Cuts the second quad in half each way and leaves the third out altogether, so clipping
         // has to be worked out for each quad and not for the first alone.
         list.PushClip({}, {{0, 0}, {50, 50}});
       },
       COLOURS.get(),
       plain,
       {small, {{40, 40}, {60, 60}}, {{60, 60}, {70, 70}}, small},
       1},
      {"a large plain quad among others in a batch that is not plain",
       [&](DrawList& list) { Quad(list, *FIELD, small, plain); },
       COLOURS.get(),
       plain,
       {small, large, small, large},
       2},
      {"letters after a large plain batch",
       [&](DrawList& list) { Quad(list, *COLOURS, large, plain); },
       FIELD.get(),
       plain,
       {small, outside, small},
       2},
      {"flashed quads after a batch whose slots are full",
       [&](DrawList& list) {
         // Flashed quads are not plain, so the large one in the run stays with the small one, and
         // the full slots are the one reason for a new batch.
         for (const auto& texture : OTHERS) Quad(list, *texture, small, flashed);
       },
       COLOURS.get(),
       flashed,
       {large, small},
       2},
      {"quads under a mask",
       [&](DrawList& list) {
         // The shape of the mask takes one draw call and the quads under it share the other.
         list.BeginMask();
         Quad(list, *COLOURS, small, plain);
         list.EndMask();
       },
       COLOURS.get(),
       plain,
       {small, large, small},
       2},
      {"a clear paint", nullptr, COLOURS.get(), {.tint = Color::Clear()}, {small, large}, 0},
  };
  for (const QuadRun& run : runs) {
    SCOPED_TRACE(run.name);
    const DrawList together = Drawn(run, false), apart = Drawn(run, true);
    EXPECT_EQ(together.drawCallCount(), run.drawCalls);
    // The sizes must agree before the bytes are compared, or the comparison could read past the
    // end of the shorter list.
    ASSERT_EQ(together.vertices().size(), apart.vertices().size());
    EXPECT_EQ(std::memcmp(together.vertices().data(), apart.vertices().data(), together.vertices().size_bytes()), 0);
    EXPECT_TRUE(std::ranges::equal(together.indices(), apart.indices()));
    ASSERT_EQ(together.batches().size(), apart.batches().size());
    for (size_t i = 0; i < together.batches().size(); ++i) {
      const DrawList::Batch &a = together.batches()[i], &b = apart.batches()[i];
      // Batches are compared field by field, so that a failure names the part that differs.
      EXPECT_EQ(a.state, b.state);
      EXPECT_EQ(a.textures, b.textures);
      EXPECT_EQ(a.textureCount, b.textureCount);
      EXPECT_EQ(a.isPlain, b.isPlain);
      EXPECT_EQ(a.area, b.area);
      EXPECT_EQ(a.firstIndex, b.firstIndex);
      EXPECT_EQ(a.indexCount, b.indexCount);
    }
  }
}

}  // namespace
}  // namespace sv
