/*
 * Paints draw lists and whole scenes off screen and reads single pixels back, so that what is
 * tested is the picture and not the calls behind it. Tests of drawing itself fill the fixture's
 * own list and call PaintList; tests of components spawn nodes and call PaintScene, which runs a
 * frame to have the engine build its list. A list stays as it is after painting, so it can be
 * painted again, and is emptied with Reset. At turns a pixel into a short colour code that both
 * kinds of test compare.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/gl/offscreen_painter.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace sv {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// Paints for real, on a black screen of 100 by 100 pixels whose camera shows -5 to 5 metres.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    Display::SetSize(100, 100);
    // Ten metres over 100 pixels make 10 pixels a metre, with the world's origin at pixel (50,
    // 50).
    camera = Spawn("Camera: {size: 5}").GetComponent<Camera>();
    list.Reset(Display::size(), Color::Black());
  }

  void PaintList() { picture = painter.Paint(list); }
  void PaintScene() {
    RunFrames();
    picture = painter.Paint(Rendering::drawList());
  }
  /// Each channel rounded to 0, 8 or F, so that filtering does not matter.
  std::string At(int x, int y) const {
    std::string shade;
    // Channel values up to 63 give 0, those from 64 to 191 give 8 and the rest F: 255 + 64 = 319,
    // and 319 / 128 = 2. The row is turned over because y counts upwards here, but downwards in
    // the bitmap.
    for (size_t channel = 0; channel < 3; ++channel) shade += "08F"[(picture.At(x, 99 - y)[channel] + 64) / 128];
    return shade;
  }
  void Fill(const Rect& rect, const Paint& paint) { DrawStretched(list, {}, {}, rect, paint); }

  Camera* camera;
  DrawList list;
  OffscreenPainter painter;
  Bitmap picture;
};

TEST_F(PictureTest, PaintsBlendAsDescribed) {
  const auto red = Texture::Create(1, 1);
  std::ranges::copy(std::array<uint8_t, 4>{255, 0, 0, 255}, red->EditPixels().begin());
  // All are painted in red over blue. Half opaque, they mix to 808; added, both stay full; a flash
  // puts its own colour in place of the red but keeps the opacity, which gives 088.
  const std::pair<Paint, const char*> cases[] = {
      {{}, "F00"},
      {{.tint = {1, 1, 1, 0.5f}}, "808"},
      {{.isAdditive = true}, "F0F"},
      {{.flash = GREEN}, "0F0"},
      {{.tint = {1, 1, 1, 0.5f}, .flash = GREEN}, "088"},
      {{.greyscale = 1}, "888"},
  };
  for (const auto& [paint, expected] : cases) {
    // A fresh blue ground for each case, as the result of a blend depends on what lies below.
    list.Reset(Display::size(), BLUE);
    DrawStretched(list, Sprite::FromTexture(red), {}, {{0, 0}, {100, 100}}, paint);
    PaintList();
    EXPECT_EQ(At(50, 50), expected);
  }
}

TEST_F(PictureTest, ADistanceFieldGetsItsOutlineAndShowsLaterEdits) {
  const auto field = Texture::Create(100, 1, Texture::Format::DistanceField);
  list.AddQuad(*field, {}, {{0, 0}, {100, 100}}, field->Uv(0, 0, 100, 1),
               {.tint = RED, .outline = GREEN, .outlineWidth = 0.25f});
  PaintList();
  // The field is still empty here, so neither shape nor outline may show.
  EXPECT_EQ(At(75, 50), "000");
  // The values rise from left to right, and the same list is painted again, so the change must
  // reach a texture that has been used before.
  for (int x = 0; x < 100; ++x) field->EditPixels()[x] = x * 255 / 99;
  PaintList();
  // The field is about 0.20, 0.30 and 0.55 at these pixels. The outline, 0.25 wide, thus takes in
  // the second one, while the first is outside it and the third inside the shape.
  EXPECT_THAT((std::array{At(20, 50), At(30, 50), At(55, 50)}), testing::ElementsAre("000", "0F0", "F00"));
}

TEST_F(PictureTest, MasksAndClipsNestAndLeaveNothingBehind) {
  const Rect all{{0, 0}, {100, 100}};
  // Two masks, one within the other, leave what they share: the columns from 40 to 60.
  for (const Rect& shape : {Rect{{0, 0}, {60, 100}}, Rect{{40, 0}, {100, 100}}}) {
    list.BeginMask();
    Fill(shape, {});
    list.EndMask();
  }
  Fill(all, {.tint = RED});
  list.PopMask();
  // With the inner mask gone, the outer one still cuts at 60 and the clip at y = 80, so green
  // appears at the top left and middle alone.
  list.PushClip({}, {{0, 80}, {100, 100}});
  Fill(all, {.tint = GREEN});
  list.PopClip();
  list.PopMask();
  list.BeginMask();
  // The mask has no shape in it, but ended with false it hides nothing, and the blue below goes
  // right across.
  list.EndMask(false);
  Fill({{0, 0}, {100, 20}}, {.tint = BLUE});
  list.PopMask();
  PaintList();
  const auto row = [&](int y) { return At(20, y) + " " + At(50, y) + " " + At(80, y); };
  EXPECT_EQ(row(90), "0F0 0F0 000");
  EXPECT_EQ(row(50), "000 F00 000");
  EXPECT_EQ(row(10), "00F 00F 00F");
}

TEST_F(PictureTest, TexturesSharingADrawCallKeepThePaintingOrder) {
  // Each texture is one pixel, so the colour at a place tells which quad was painted last there.
  const auto red = Texture::Create(1, 1), green = Texture::Create(1, 1);
  std::ranges::copy(std::array<uint8_t, 4>{255, 0, 0, 255}, red->EditPixels().begin());
  std::ranges::copy(std::array<uint8_t, 4>{0, 255, 0, 255}, green->EditPixels().begin());
  const auto fill = [&](const auto& texture, const Rect& rect, const Paint& paint) {
    DrawStretched(list, Sprite::FromTexture(texture), {}, rect, paint);
  };
  // Small enough that none gets a draw call of its own.
  fill(red, {{0, 0}, {30, 30}}, {});
  fill(green, {{20, 0}, {50, 30}}, {});
  // Goes back to the first texture on top of the second. Were the quads grouped by texture, this
  // one would vanish under the green.
  fill(red, {{22, 0}, {28, 10}}, {});
  fill(green, {{60, 0}, {70, 10}}, {.flash = BLUE});
  PaintList();
  EXPECT_EQ(list.drawCallCount(), 1);
  EXPECT_THAT((std::array{At(10, 15), At(25, 20), At(25, 5), At(40, 15), At(65, 5)}),
              testing::ElementsAre("F00", "0F0", "F00", "0F0", "00F"));
}

TEST_F(PictureTest, AWarmUpLeavesNoTraceOnTheFrameAfterIt) {
  // This painter can warm up, which the fixture's own is not asked to do, so the test does not
  // depend on other pictures.
  OffscreenPainter warming(true);
  list.Reset(Display::size(), BLUE);
  list.BeginMask();
  Fill({{0, 0}, {50, 100}}, {});
  list.EndMask();
  Fill({{0, 0}, {100, 100}}, {.tint = RED});
  list.PopMask();
  Rendering::RequestWarmUp();
  // The warm-up happens within this call, before the result is read, and uses up the request.
  picture = warming.Paint(list);
  EXPECT_FALSE(Rendering::TakeWarmUpRequest());
  // The mask lets the red through on the left half, so the third pixel keeps the blue ground;
  // anything left by the warm-up in the colours or the mask would show in one of the three.
  EXPECT_THAT((std::array{At(0, 0), At(25, 50), At(75, 50)}), testing::ElementsAre("F00", "F00", "00F"));
  // Nor on a frame without a mask, whose stencil is not cleared.
  list.Reset(Display::size(), BLUE);
  picture = warming.Paint(list);
  EXPECT_EQ(At(0, 0), "00F");
}

TEST_F(PictureTest, APageShownFarBelowItsSizeIsSampledFromItsHalfSizeCopyAlone) {
  // A page of 8 by 8 red pixels whose half-size copy is green, so that each picture tells which was sampled.
  const std::string file = testing::TempDir() + "scarvale_page_" + std::to_string(getpid()) + ".rgba";
  {
    std::ofstream out(file, std::ios::binary);
    // The full size comes first, 64 texels, followed by the 16 of the 4 by 4 copy. The length is
    // given because a texel holds zero bytes, at which a string would end.
    for (int i = 0; i < 64; ++i) out.write("\xff\x00\x00\xff", 4);
    for (int i = 0; i < 16; ++i) out.write("\x00\xff\x00\xff", 4);
  }
  const auto page = Texture::FromAtlasPage(file, 8, 8, false, false);
  // Two pixels show four texels; the flash, too faint to see, has the shape painted as any other than plain.
  const struct {
    float size;
    Paint paint;
    const char* shows;
  } cases[] = {{2, {}, "0F0"},
               {8, {}, "F00"},
               {2, {}, "0F0"},
               {2, {.flash = {0, 0, 1, 0.01f}}, "0F0"},
               {8, {.flash = {0, 0, 1, 0.01f}}, "F00"}};
  const auto show = [&](float size, const Paint& paint) {
    list.Reset(Display::size(), BLUE);
    // Centred on pixel (50, 50), so the pixel that is read lies within the page at either size.
    list.AddQuad(*page, {}, {{50 - size / 2, 50 - size / 2}, {50 + size / 2, 50 + size / 2}}, page->Uv(0, 0, 8, 8),
                 paint);
    PaintList();
  };
  // The sizes take turns, so a choice of copy left over from the case before would give the wrong
  // colour.
  for (const auto& [size, paint, shows] : cases) {
    show(size, paint);
    EXPECT_EQ(At(50, 50), shows) << size;
  }
  // Shown only shrunk for long enough, the page gives up its full size, and takes it back when it is needed.
  for (int frame = 0; frame < 700; ++frame) show(2, {});
  EXPECT_EQ(At(50, 50), "0F0");
  show(8, {});
  EXPECT_EQ(At(50, 50), "F00");
  std::remove(file.c_str());
}

TEST_F(PictureTest, AGroupSortsAsOneUntilItIsSwitchedOff) {
  // The arm has the highest order, but within a group that as a whole has a lower one than the
  // wall. The wall covers pixels 30 to 70 and the other two 10 to 90, so pixel 20 shows how the
  // group sorts within itself.
  Node& scene = Spawn(R"(
children:
  Wall:
    SpriteRenderer: {sprite: ui/kit/white, size: 4, color: "#00f", order: 1}
  Zombie:
    SortingGroup: {}
    children:
      Arm:
        SpriteRenderer: {sprite: ui/kit/white, size: 8, color: "#f00", order: 9}
      Body:
        SpriteRenderer: {sprite: ui/kit/white, size: 8, color: "#0f0"}
)");
  PaintScene();
  EXPECT_EQ(At(50, 50), "00F");
  EXPECT_EQ(At(20, 50), "F00");
  // The node has no other renderer than its group. Once that is off, the arm's order of 9 counts
  // against the wall's 1 and it comes to the front.
  scene.Find("Zombie")->GetComponent<Renderer>()->SetEnabled(false);
  PaintScene();
  EXPECT_EQ(At(50, 50), "F00");
}

TEST_F(PictureTest, CamerasDrawTheirLayersByDepthAndSpriteMasksCut) {
  camera->SetCullingMask(Layer::Named("Default"));
  Spawn("{position: [100, 0], Camera: {size: 5, depth: 1, cullingMask: [UI]}}");
  // Its order is below that of the red sprite, yet it ends up in front, since the camera of
  // greater depth draws later whatever the orders are.
  Spawn("{position: [100, 0], layer: UI, SpriteRenderer: {sprite: ui/kit/white, size: 2, color: '#0f0', order: -1}}");
  Spawn("SpriteRenderer: {sprite: ui/kit/white, size: 10, color: '#f00', masking: Inside}");
  // Covers the lower right half of the view, so the red sprite shows at (80, 20) and not at (20,
  // 80).
  Spawn("SpriteMask: {triangles: [[-5, -5], [5, -5], [5, 5]]}");
  // Half the resolution must change neither the places in the picture nor the conversion below:
  // (2, -3) is still 50 + 20 and 50 - 30.
  Rendering::SetRenderScale(Vec2(0.5f));
  PaintScene();
  EXPECT_THAT((std::array{At(50, 50), At(80, 20), At(20, 80)}), testing::ElementsAre("0F0", "F00", "000"));
  // The second camera draws later, but the first stays the main one.
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_LT(Distance(camera->WorldToScreen({2, -3}), {70, 20}), 0.001f);
}

TEST_F(PictureTest, FillsAndSteppedLinesEndWhereTheyShould) {
  // A quarter, clockwise from the top, is the upper right: of the three pixels read around the
  // centre, one is white.
  Spawn("SpriteRenderer: {sprite: ui/kit/white, size: 6, fill: Clockwise, fillAmount: 0.25}");
  Spawn("LineRenderer: {points: [[-5, -4], [5, -4]], startWidth: 1, endWidth: 1}")
      .RequireComponent<LineRenderer>()
      .SetGradient({.keys = {{0.3f, RED}, {1, BLUE}}, .isStepped = true});
  PaintScene();
  EXPECT_THAT((std::array{At(70, 70), At(30, 70), At(70, 30), At(28, 10), At(32, 10)}),
              testing::ElementsAre("FFF", "000", "000", "F00", "00F"));
}

TEST_F(PictureTest, APngComesBackUprightAndABadOneIsRefused) {
  const std::string file = testing::TempDir() + "scarvale_picture_" + std::to_string(getpid()) + ".png";
  // One half red and the other black, so a picture that came back upside down would be told apart.
  Fill({{0, 50}, {100, 100}}, {.tint = RED});
  painter.Paint(list).SavePng(file);
  list.Reset(Display::size(), BLUE);
  DrawStretched(list, Sprite::FromPng(file), {}, {{0, 0}, {100, 100}}, {});
  PaintList();
  // The two codes are joined: red above, black below.
  EXPECT_EQ(At(50, 75) + At(50, 25), "F00000");

  // Overwrites the good picture under the same name, so the next read must look at the file again
  // and not hand back what it read before.
  std::ofstream(file) << "not a picture";
  EXPECT_FALSE(Sprite::FromPng(file));
  EXPECT_TRUE(Logged("Could not read the picture"));
  std::remove(file.c_str());
}

}  // namespace
}  // namespace sv
